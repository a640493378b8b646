// The programs a test starts end with the test, whichever helper started them and through a
// shell or not: when ctest kills the test program at its timeout, and when the test program
// ends with a program still running. Each case's test program is a process forked from this
// one; its game waits on a script no one ever writes.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/scripted_run.h"
#include "xclient/child_process.h"

namespace {

using namespace std::chrono_literals;

struct Starter {
    const char* name;
    std::function<void(const std::string& folder, const std::string& script)> start;
};

const Starter Starters[] = {
    {"StartGame",
     [](const std::string& folder, const std::string& script) {
         StartGame({"--headless", "--data", folder, "--script", script}, folder);
     }},
    {"RunProgram",
     [](const std::string& folder, const std::string& script) {
         RunProgram({LEVORNE_BINARY, "--headless", "--data", folder, "--script", script}, {},
                    120000);
     }},
    // The game a child of the shell, not the shell replaced by it.
    {"RunShell",
     [](const std::string& folder, const std::string& script) {
         RunShell(std::string("'") + LEVORNE_BINARY + "' --headless --data '" + folder +
                      "' --script '" + script + "' </dev/null; true",
                  {}, 120000);
     }},
    {"StartChild",
     [](const std::string& folder, const std::string& script) {
         StartChild({LEVORNE_BINARY, "--headless", "--data", folder, "--script", script}, {});
     }},
};

enum class End { KilledByCtest, EndsWithTheProgramRunning };

// The PIDs of the processes whose command lines name the text.
std::vector<int> ProcessesNaming(const std::string& text) {
    std::vector<int> found;
    DIR* processes = opendir("/proc");
    if (processes == nullptr) {
        return found;
    }
    while (const dirent* entry = readdir(processes)) {
        const int pid = std::atoi(entry->d_name);
        if (pid <= 0 || pid == getpid()) {
            continue;
        }
        std::string line = ReadText("/proc/" + std::string(entry->d_name) + "/cmdline");
        if (line.find(text) != std::string::npos) {
            found.push_back(pid);
        }
    }
    closedir(processes);
    return found;
}

// Why processes of the case were left running; empty when none was.
std::string LeftRunning(const Starter& starter, End end) {
    const std::string folder = MakeTempFolder();
    WriteGameData(folder, {"CHAT", "CHAT"});
    const std::string script = folder + "/script.fifo";
    mkfifo(script.c_str(), 0600);
    // Held open here: the script never ends, whatever becomes of the test program.
    const int writer = open(script.c_str(), O_RDWR | O_CLOEXEC);
    int go[2];
    if (writer < 0 || pipe(go) != 0) {
        RemoveFolder(folder);
        return "cannot make the script's FIFO";
    }
    const pid_t testProgram = fork();
    if (testProgram == 0) {
        close(go[1]);
        std::thread([&] { starter.start(folder, script); }).detach();
        char byte = 0;
        while (read(go[0], &byte, 1) < 0) {
        }
        _exit(0);
    }
    close(go[0]);
    std::string why;
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (ProcessesNaming(script).empty() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(10ms);
    }
    if (ProcessesNaming(script).empty()) {
        why = "the game never started";
    }
    if (end == End::KilledByCtest) {
        kill(testProgram, SIGKILL);
    } else {
        const char byte = 1;
        (void)!write(go[1], &byte, 1);
    }
    int status = 0;
    waitpid(testProgram, &status, 0);
    close(go[1]);
    // The watchdog acts at once; a loaded machine is given 10 s.
    const auto gone = std::chrono::steady_clock::now() + 10s;
    std::vector<int> left = ProcessesNaming(script);
    while (!left.empty() && std::chrono::steady_clock::now() < gone) {
        std::this_thread::sleep_for(10ms);
        left = ProcessesNaming(script);
    }
    for (const int pid : left) {
        std::string name = ReadText("/proc/" + std::to_string(pid) + "/comm");
        name.erase(name.find_last_not_of('\n') + 1);
        why += (why.empty() ? "left running: " : ", ") + name;
        kill(pid, SIGKILL);
    }
    close(writer);
    RemoveFolder(folder);
    return why;
}

TEST(ProcessGroupsTest, NoProgramOutlivesItsTestProgram) {
    for (const Starter& starter : Starters) {
        for (const End end : {End::KilledByCtest, End::EndsWithTheProgramRunning}) {
            EXPECT_EQ(LeftRunning(starter, end), "")
                << starter.name
                << (end == End::KilledByCtest ? ", killed by ctest" : ", ending by itself");
        }
    }
}

} // namespace
