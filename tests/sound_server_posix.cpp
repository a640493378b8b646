#include "tests/sound_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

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
    // The server's home, state, configuration, sockets and message bus all in the test's
    // folder: nothing of a player's own desktop is read, changed or talked to.
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (folder + "/state").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    setenv("PIPEWIRE_RUNTIME_DIR", folder.c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder + "/bus").c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", (folder + "/runtime").c_str(), 1);
    setenv("PULSE_STATE_PATH", (folder + "/state").c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + folder + "/native").c_str(), 1);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "PIPEWIRE_REMOTE", "PIPEWIRE_CONFIG_DIR",
                             "PIPEWIRE_CONFIG_NAME", "WIREPLUMBER_CONFIG_DIR"}) {
        unsetenv(name);
    }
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

// Writes a file of the server's configuration, making its folders: false when it cannot.
bool WriteFile(const std::string& path, const std::string& text) {
    std::error_code failed;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failed);
    std::ofstream out(path, std::ios::binary);
    out << text;
    return !failed && static_cast<bool>(out.flush());
}

// Waits for a socket the server makes as it starts.
bool WaitForPath(const std::string& path) {
    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    while (!std::filesystem::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        usleep(10000);
    }
    return true;
}

} // namespace

std::string MissingServerProgram(const ServerKind& kind) {
    const std::vector<std::string> programs =
        kind.pipeWire ? std::vector<std::string>{"pipewire",    "pipewire-pulse", "wireplumber",
                                                 "dbus-daemon", "pactl",          "parec"}
                      : std::vector<std::string>{"pulseaudio", "pactl", "parec"};
    const char* path = std::getenv("PATH");
    for (const std::string& program : programs) {
        bool found = false;
        std::istringstream folders(path != nullptr ? path : "");
        for (std::string folder; !found && std::getline(folders, folder, ':');) {
            found = !folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0;
        }
        if (!found) {
            return program;
        }
    }
    return "";
}

bool SoundServer::Start(const std::string& where, std::string& error, const ServerKind& kind) {
    folder = where;
    return (kind.pipeWire ? StartPipeWire(kind, error) : StartPulseAudio(error)) &&
           WaitForSink(error);
}

bool SoundServer::StartPulseAudio(std::string& error) {
    // No rtkit, no D-Bus, no saved state: the null sink at the speaker's own format, so that
    // what the game wrote reaches the monitor unchanged.
    servers.push_back(StartGroup(
        {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
         "--realtime=no", "--high-priority=no", "--log-target=stderr", "--log-level=error", "-L",
         "module-native-protocol-unix socket=" + folder + "/native auth-anonymous=1", "-L",
         "module-null-sink sink_name=speaker rate=48000 channels=1 "
         "format=s16le"},
        folder, folder + "/server.log"));
    error.clear();
    return true;
}

bool SoundServer::StartPipeWire(const ServerKind& kind, std::string& error) {
    // The installed configuration, with the test's own additions read after it: the null sink,
    // the least quantum (PipeWire's own unless told, even in a virtual machine, which would
    // raise it), the PulseAudio socket, and WirePlumber watching no sound card, camera or
    // Bluetooth.
    const std::string least = std::to_string(kind.leastQuantum);
    const bool own = kind.leastQuantum == 0;
    const std::string graphLeast =
        own ? "    vm.overrides = { }\n"
            : "    default.clock.min-quantum = " + least +
                  "\n    vm.overrides = { default.clock.min-quantum = " + least + " }\n";
    const std::string pulseLeast =
        own ? "    vm.overrides = { }\n"
            : "    pulse.min.quantum = " + least +
                  "/48000\n    vm.overrides = { pulse.min.quantum = " + least + "/48000 }\n";
    const bool written =
        WriteFile(folder + "/config/pipewire/pipewire.conf.d/speaker.conf",
                  "context.properties = {\n" + graphLeast +
                      "}\n"
                      "context.objects = [\n"
                      "    { factory = adapter\n"
                      "        args = {\n"
                      "            factory.name   = support.null-audio-sink\n"
                      "            node.name      = speaker\n"
                      "            media.class    = Audio/Sink\n"
                      "            audio.format   = S16LE\n"
                      "            audio.rate     = 48000\n"
                      "            audio.channels = 1\n"
                      "            audio.position = [ MONO ]\n"
                      "            object.linger  = true\n"
                      "        }\n"
                      "    }\n"
                      "]\n") &&
        WriteFile(folder + "/config/pipewire/pipewire-pulse.conf.d/speaker.conf",
                  "pulse.properties = {\n    server.address = [ \"unix:" + folder +
                      "/native\" ]\n" + pulseLeast + "}\n") &&
        WriteFile(folder + "/config/wireplumber/main.lua.d/90-speaker-only.lua",
                  "alsa_monitor.enabled = false\n"
                  "v4l2_monitor.enabled = false\n"
                  "libcamera_monitor.enabled = false\n") &&
        WriteFile(folder + "/config/wireplumber/bluetooth.lua.d/90-speaker-only.lua",
                  "bluez_monitor.enabled = false\n");
    if (!written) {
        error = "cannot write the server's configuration in " + folder;
        return false;
    }
    // WirePlumber needs a message bus of the desktop's kind: one of the test's own. The daemons
    // keep the installed configuration's real-time threads where the machine grants them, as a
    // desktop's do.
    servers.push_back(StartGroup({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                  "--address=unix:path=" + folder + "/bus"},
                                 folder, folder + "/bus.log"));
    servers.push_back(StartGroup({"pipewire"}, folder, folder + "/server.log"));
    if (!WaitForPath(folder + "/bus") || !WaitForPath(folder + "/pipewire-0")) {
        error = "PipeWire or its message bus did not start (see " + folder + "/server.log)";
        return false;
    }
    servers.push_back(StartGroup({"wireplumber"}, folder, folder + "/wireplumber.log"));
    servers.push_back(StartGroup({"pipewire-pulse"}, folder, folder + "/pulse.log"));
    return true;
}

bool SoundServer::WaitForSink(std::string& error) {
    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    while (Query({"get-default-sink"}) != "speaker") {
        for (int& leader : servers) {
            int status = 0;
            if (leader > 0 && waitpid(leader, &status, WNOHANG) == leader) {
                leader = -1;
                error = "the sound server ended as it started (see the logs in " + folder + ")";
                return false;
            }
        }
        if (std::chrono::steady_clock::now() > deadline) {
            error = "the sound server did not answer with its sink";
            return false;
        }
        usleep(50000);
    }
    return true;
}

int SoundServer::Control(const std::vector<std::string>& arguments) const {
    return RunControl(arguments, -1);
}

std::string SoundServer::Query(const std::vector<std::string>& arguments) const {
    const std::string path = folder + "/answer";
    const int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) {
        return "";
    }
    const int code = RunControl(arguments, out);
    close(out);
    std::ifstream in(path);
    std::string answer;
    std::getline(in, answer);
    return code == 0 ? answer : "";
}

int SoundServer::RunControl(const std::vector<std::string>& arguments, int stdoutFd) const {
    std::vector<std::string> command{"pactl"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    int leader = StartGroup(command, folder, folder + "/pactl.log", stdoutFd);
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
    // WirePlumber and the PulseAudio server before the daemon they talk to.
    for (auto leader = servers.rbegin(); leader != servers.rend(); ++leader) {
        EndGroup(*leader);
    }
    servers.clear();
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
