#include "tests/sound_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>

namespace {

constexpr int Rate = 48000;
constexpr auto AnswerTimeout = std::chrono::seconds(20);

// Runs the program as the leader of a new process group, killed when the test ends however
// it ends; its output to log (or stdoutFd when given), its input from nothing.
int StartGroup(const std::vector<std::string>& command, const std::string& folder,
               const std::string& log, int stdoutFd = -1) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) {
        _exit(127);
    }
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(in, 0);
    dup2(stdoutFd >= 0 ? stdoutFd : out, 1);
    dup2(out, 2);
    // The server's home, state and socket all in the test's folder.
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", (folder + "/runtime").c_str(), 1);
    setenv("PULSE_STATE_PATH", (folder + "/state").c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + folder + "/native").c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Ends the group its leader leads: asked first, then killed.
void EndGroup(int& leader) {
    if (leader <= 0) {
        return;
    }
    kill(-leader, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int status = 0;
    while (waitpid(leader, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-leader, SIGKILL);
            waitpid(leader, &status, 0);
            break;
        }
        usleep(10000);
    }
    // Whatever else of the group still runs.
    kill(-leader, SIGKILL);
    leader = -1;
}

} // namespace

bool SoundServer::Start(const std::string& where, std::string& error) {
    folder = where;
    // No rtkit, no D-Bus, no saved state: the null sink at the speaker's own format, so that
    // what the game wrote reaches the monitor unchanged.
    server = StartGroup(
        {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
         "--realtime=no", "--high-priority=no", "--log-target=stderr", "--log-level=error", "-L",
         "module-native-protocol-unix socket=" + folder + "/native auth-anonymous=1", "-L",
         "module-null-sink sink_name=speaker rate=48000 channels=1 "
         "format=s16le"},
        folder, folder + "/server.log");
    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    while (Control({"info"}) != 0) {
        int status = 0;
        if (waitpid(server, &status, WNOHANG) == server) {
            server = -1;
            error = "the sound server ended as it started (see its log)";
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            error = "the sound server did not answer";
            return false;
        }
        usleep(50000);
    }
    return true;
}

int SoundServer::Control(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"pactl"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    int leader = StartGroup(command, folder, folder + "/pactl.log");
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(leader, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            EndGroup(leader);
            return -1;
        }
        usleep(5000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool SoundServer::StartRecording(std::string& error) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        error = "no pipe for the recorder";
        return false;
    }
    // Small fragments, so that each read comes soon after the sink played what it holds.
    recorder = StartGroup({"parec", "-d", "speaker.monitor", "--raw", "--format=s16le",
                           "--rate=48000", "--channels=1", "--latency-msec=5"},
                          folder, folder + "/recorder.log", pipeFds[1]);
    close(pipeFds[1]);
    reader = std::thread([this, fd = pipeFds[0]] { Read(fd); });
    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    for (;;) {
        {
            std::lock_guard<std::mutex> hold(lock);
            if (recording.samples.size() >= Rate / 10) {
                return true;
            }
        }
        if (std::chrono::steady_clock::now() > deadline) {
            error = "the monitor's samples did not flow";
            return false;
        }
        usleep(10000);
    }
}

void SoundServer::Read(int fd) {
    std::vector<char> carry;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        carry.insert(carry.end(), buffer, buffer + got);
        std::lock_guard<std::mutex> hold(lock);
        std::size_t i = 0;
        for (; i + 1 < carry.size(); i += 2) {
            recording.samples.push_back(
                static_cast<std::int16_t>(static_cast<unsigned char>(carry[i]) |
                                          (static_cast<unsigned char>(carry[i + 1]) << 8)));
        }
        carry.erase(carry.begin(), carry.begin() + static_cast<std::ptrdiff_t>(i));
        recording.arrivals.emplace_back(now, recording.samples.size());
    }
    close(fd);
}

Recording SoundServer::Stop() {
    EndGroup(recorder);
    if (reader.joinable()) {
        reader.join();
    }
    EndGroup(server);
    std::lock_guard<std::mutex> hold(lock);
    return recording;
}

std::chrono::steady_clock::time_point PlayedAt(const Recording& recording, std::size_t sample) {
    // Each read holds samples played before it: the earliest "read time less its samples'
    // length" over the reads of the second after it is the closest the recording comes to
    // the sink's own clock (a suspended sink stops the clock, hence no further).
    using Clock = std::chrono::steady_clock;
    std::size_t first = 0;
    while (first < recording.arrivals.size() && recording.arrivals[first].second <= sample) {
        ++first;
    }
    if (first == recording.arrivals.size()) {
        return Clock::time_point::max();
    }
    const Clock::time_point origin = recording.arrivals[first].first;
    double soonest = std::numeric_limits<double>::max();
    for (std::size_t k = first; k < recording.arrivals.size(); ++k) {
        const auto& [at, count] = recording.arrivals[k];
        const double us = std::chrono::duration<double, std::micro>(at - origin).count();
        if (us > 1e6) {
            break;
        }
        soonest = std::min(soonest, us - static_cast<double>(count - sample) * 1e6 / Rate);
    }
    return origin + std::chrono::microseconds(static_cast<std::int64_t>(soonest));
}
