// SIGTERM, SIGINT and SIGHUP end the program at once with exit code 0, in silence and with the
// tone log ending on silence, whatever it is doing: playing a jingle, waiting for a click, in
// a window whose X server has frozen or at a socket no X server answers, or blocked on a
// FIFO in its script's open or read, in a shot's open or in the screen text's. Each signal's
// states run side by side. And a pipe nobody reads is a failed write, never the end of the
// program by SIGPIPE.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/scripted_run.h"
#include "xclient/process_watchdog.h"
#include "xclient/x_server.h"

namespace {

using namespace std::chrono_literals;

constexpr int StopSignalNumbers[] = {SIGTERM, SIGINT, SIGHUP};

// The end is wanted within 200 ms; a loaded machine is allowed ten times that.
constexpr int EndWithinMs = 2000;

// Where a case's program is when the signal comes, and what it was given.
struct Stage {
    std::vector<std::string> arguments; // after --data FOLDER
    std::vector<std::string> environment;
    bool toneLog = true;
    // Brings the program to its state; false (with why) when it did not get there.
    std::function<bool(int pid, std::string& why)> reach;
    // Undoes what reach did to the world (a frozen server), once the program has gone.
    std::function<void()> after = [] {};
    // What the program left behind that it should not have; empty when nothing.
    std::function<std::string()> leftBehind = [] { return std::string(); };
};

struct StopCase {
    const char* name;
    // Makes the stage in the case's own folder; display is the shared X server's.
    std::function<Stage(const std::string& folder, const std::string& display)> make;
};

std::string TonesOf(const std::string& folder) {
    return folder + "/tones.log";
}

// Waits until the tone log holds count changes, then for extraMs more.
bool WaitForTones(const std::string& folder, std::size_t count, int extraMs, std::string& why) {
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (ReadToneLog(TonesOf(folder)).size() < count) {
        if (std::chrono::steady_clock::now() > until) {
            why = "the tone log did not reach " + std::to_string(count) + " changes";
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(extraMs));
    return true;
}

// Whether the process catches all three stop signals, as its status in /proc shows them.
bool CatchesStopSignals(int pid) {
    const std::string status = ReadText("/proc/" + std::to_string(pid) + "/status");
    const auto line = status.find("\nSigCgt:\t");
    if (line == std::string::npos) {
        return false;
    }
    const unsigned long long caught = std::strtoull(status.c_str() + line + 9, nullptr, 16);
    return std::all_of(std::begin(StopSignalNumbers), std::end(StopSignalNumbers),
                       [caught](int signal) { return (caught >> (signal - 1)) & 1; });
}

// A process that has ended and not been waited for yet.
bool HasEnded(int pid) {
    const std::string status = ReadText("/proc/" + std::to_string(pid) + "/status");
    return status.empty() || status.find("\nState:\tZ") != std::string::npos;
}

// Start-up catches the stop signals first thing, but a sanitized build on a loaded machine
// may take a second or more to get there; a signal before that ends the program by the
// signal's default, as any program's. So a state's time counts from the catching on.
bool WaitUntilStopSignalsCaught(int pid, std::string& why) {
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (!CatchesStopSignals(pid) && !HasEnded(pid)) {
        if (std::chrono::steady_clock::now() > until) {
            why = "the program did not catch its stop signals within 20 s";
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

std::function<bool(int, std::string&)> AfterTones(const std::string& folder, std::size_t count,
                                                  int extraMs) {
    return [folder, count, extraMs](int, std::string& why) {
        return WaitForTones(folder, count, extraMs, why);
    };
}

std::function<bool(int, std::string&)> AfterMs(int ms) {
    return [ms](int, std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return true;
    };
}

std::string MakeFifo(const std::string& folder) {
    const std::string path = folder + "/pipe";
    mkfifo(path.c_str(), 0600);
    return path;
}

// A script of count shots of the screen into the folder, one after the other.
std::string ShotsInARow(const std::string& folder, int count) {
    std::string script = "wait 1000\n";
    for (int shot = 0; shot < count; ++shot) {
        script += "shot " + folder + "/shot.png\n";
    }
    WriteFile(folder + "/shots.script", script);
    return folder + "/shots.script";
}

std::function<bool(int, std::string&)> AfterFirstShot(const std::string& folder) {
    return [folder](int, std::string& why) {
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (!std::filesystem::exists(folder + "/shot.png")) {
            if (std::chrono::steady_clock::now() > until) {
                why = "no shot was written";
                return false;
            }
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(50ms);
        return true;
    };
}

// The names of the shots' files still under their own names, written but never named.
std::string UnfinishedShots(const std::string& folder) {
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(".shot.png.", 0) == 0) {
            names += (names.empty() ? "" : " ") + name;
        }
    }
    return names;
}

// A socket where X clients look for display N, listening but never answering: the program
// connects and waits for the server's greeting. Abstract, so it needs no file and goes with
// its descriptor; the display number is the first one free.
struct SilentDisplay {
    int socket = -1;
    std::string display;
};

SilentDisplay ListenWithoutAnswering() {
    SilentDisplay silent;
    for (int number = 5000; number < 5200 && silent.socket < 0; ++number) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        const auto length = static_cast<socklen_t>(sizeof(sa_family_t) + 1 + name.size());
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd, 8) == 0) {
            silent.socket = fd;
            silent.display = ":" + std::to_string(number);
        } else {
            close(fd);
        }
    }
    return silent;
}

// The title screen stays 1.6 s after its jingle's last change; then the board is drawn, and
// the game waits for a click.
constexpr int TitleScreenAfterItsJingleMs = 2500;

const std::vector<std::string> Window = {"--scale", "1", "--mute"};
const std::vector<std::string> Headless = {"--headless"};

std::vector<std::string> With(std::vector<std::string> options,
                              const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    return options;
}

// The window on an X server of its own, frozen (SIGSTOP) once the tone log holds the changes
// and beforeMs more have passed, and left frozen until the program has gone.
Stage FrozenServer(const std::string& folder, std::size_t tones, int beforeMs, int afterMs) {
    auto server = std::make_shared<XServer>(StartXServer());
    Stage stage;
    stage.arguments = Window;
    stage.environment = {"DISPLAY=" + server->display};
    stage.reach = [server, folder, tones, beforeMs, afterMs](int, std::string& why) {
        if (server->display.empty()) {
            why = "no X server: " + server->failure;
            return false;
        }
        if (!WaitForTones(folder, tones, beforeMs, why)) {
            return false;
        }
        kill(server->process.pid, SIGSTOP);
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
        return true;
    };
    stage.after = [server] {
        if (server->process.pid > 0) {
            kill(server->process.pid, SIGCONT);
        }
        StopXServer(*server);
    };
    return stage;
}

const StopCase Cases[] = {
    // The window with its sound: the audio thread is there too.
    {"TheTitleJingle",
     [](const std::string& f, const std::string& display) {
         return Stage{{"--scale", "1"},
                      {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"},
                      true,
                      AfterTones(f, 2, 0)};
     }},
    {"AWaitForAClick",
     [](const std::string& f, const std::string& display) {
         return Stage{{"--scale", "1"},
                      {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"},
                      true,
                      AfterTones(f, TitleTones.size(), TitleScreenAfterItsJingleMs)};
     }},
    // A present waits for the server's answer, and the event wait for its events.
    {"AFrozenXServerDuringAWaitForAClick",
     [](const std::string& f, const std::string&) {
         return FrozenServer(f, TitleTones.size(), TitleScreenAfterItsJingleMs, 300);
     }},
    {"AFrozenXServerDuringTheJingle",
     [](const std::string& f, const std::string&) { return FrozenServer(f, 1, 0, 300); }},
    {"AnXSocketNobodyAnswers",
     [](const std::string&, const std::string&) {
         auto silent = std::make_shared<SilentDisplay>(ListenWithoutAnswering());
         Stage stage{Window, {"DISPLAY=" + silent->display}, true, AfterMs(500)};
         stage.after = [silent] { close(silent->socket); };
         return stage;
     }},
    // The script is read before the tone log is opened.
    {"AScriptFifoWithHalfALine",
     [](const std::string& f, const std::string& display) {
         const std::string fifo = MakeFifo(f);
         // Held open for writing: the program reads "wait 1" and waits for the line's end.
         const int writer = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
         (void)!write(writer, "wait 1", 6);
         Stage stage{With(Window, {"--script", fifo}), {"DISPLAY=" + display}, false, AfterMs(500)};
         stage.after = [writer] { close(writer); };
         return stage;
     }},
    {"AScriptFifoNobodyOpened",
     [](const std::string& f, const std::string& display) {
         return Stage{
             With(Window, {"--script", MakeFifo(f)}), {"DISPLAY=" + display}, false, AfterMs(500)};
     }},
    {"AToneLogFifoNobodyOpened",
     [](const std::string& f, const std::string& display) {
         return Stage{With(Window, {"--tone-log", MakeFifo(f)}),
                      {"DISPLAY=" + display},
                      false,
                      AfterMs(500)};
     }},
    // The shot's open waits for a reader, as a rule while a tone of the title jingle sounds:
    // the script's second counts from its reading, which the jingle follows after the
    // window's start-up, a second at most.
    {"AShotIntoAFifoNobodyReads",
     [](const std::string& f, const std::string& display) {
         WriteFile(f + "/shot.script", "wait 1000\nshot " + MakeFifo(f) + "\n");
         return Stage{With(Window, {"--script", f + "/shot.script"}),
                      {"DISPLAY=" + display},
                      true,
                      AfterMs(3000)};
     }},
    {"AScriptFifoWithHalfALineHeadless",
     [](const std::string& f, const std::string&) {
         const std::string fifo = MakeFifo(f);
         const int writer = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
         (void)!write(writer, "wait 1", 6);
         Stage stage{With(Headless, {"--script", fifo}), {}, false, AfterMs(300)};
         stage.after = [writer] { close(writer); };
         return stage;
     }},
    {"AScriptFifoNobodyOpenedHeadless",
     [](const std::string& f, const std::string&) {
         return Stage{With(Headless, {"--script", MakeFifo(f)}), {}, false, AfterMs(300)};
     }},
    {"AToneLogFifoNobodyOpenedHeadless",
     [](const std::string& f, const std::string&) {
         return Stage{With(Headless, {"--tone-log", MakeFifo(f)}), {}, false, AfterMs(300)};
     }},
    // The screen text's open waits for a reader as the tone log's does.
    {"AScreenTextFifoNobodyOpenedHeadless",
     [](const std::string& f, const std::string&) {
         return Stage{With(Headless, {"--screen-text", MakeFifo(f)}), {}, false, AfterMs(300)};
     }},
    // Shots in a row, each written under a name of its own before it takes its own: whatever
    // the moment of the signal, no such file is left. The window runs on the real clock.
    {"ShotsBeingWritten",
     [](const std::string& f, const std::string& display) {
         Stage stage;
         stage.arguments = With(Window, {"--script", ShotsInARow(f, 2000)});
         stage.environment = {"DISPLAY=" + display};
         stage.reach = AfterFirstShot(f);
         stage.leftBehind = [f] { return UnfinishedShots(f); };
         return stage;
     }},
    // Headless, nothing waits between the shots, and the signal is acted on between two.
    {"ShotsBeingWrittenHeadless",
     [](const std::string& f, const std::string&) {
         Stage stage;
         stage.arguments = With(Headless, {"--script", ShotsInARow(f, 5000)});
         stage.reach = AfterFirstShot(f);
         stage.leftBehind = [f] { return UnfinishedShots(f); };
         return stage;
     }},
    // Every list one line of 4 GiB with no end (a file with a hole: nothing on the disk), read
    // through to the end of its line as any line past 255 bytes is.
    {"AFourGiBLineHeadless",
     [](const std::string& f, const std::string&) {
         for (int n = 1; n <= 30; ++n) {
             const std::string list = f + "/LISTE" + std::to_string(n) + ".TXT";
             const int out = open(list.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
             (void)!ftruncate(out, std::int64_t{4} << 30);
             close(out);
         }
         WriteFile(f + "/title.script", "wait 3000\nwait 1000\n");
         return Stage{With(Headless, {"--script", f + "/title.script"}), {}, true, AfterMs(500)};
     }},
    // On the virtual clock, the jingle's third tone sounds from 200 ms to 500 ms.
    {"AShotIntoAFifoNobodyReadsHeadless",
     [](const std::string& f, const std::string&) {
         WriteFile(f + "/shot.script", "wait 250\nshot " + MakeFifo(f) + "\n");
         return Stage{
             With(Headless, {"--script", f + "/shot.script"}), {}, true, AfterTones(f, 3, 300)};
     }},
};

// Why the case did not end as designed; empty when it did.
std::string RunStopped(const StopCase& stopCase, int signal, const std::string& display) {
    const std::string folder = MakeTempFolder();
    WriteGameData(folder, {"CHAT", "CHAT"});
    Stage stage = stopCase.make(folder, display);
    std::vector<std::string> arguments = {"--data", folder};
    if (stage.toneLog) {
        arguments.insert(arguments.end(), {"--tone-log", TonesOf(folder)});
    }
    arguments.insert(arguments.end(), stage.arguments.begin(), stage.arguments.end());
    const int pid = StartGame(arguments, folder, stage.environment);
    std::string why;
    if (pid <= 0) {
        why = "cannot start the program";
    } else if (!WaitUntilStopSignalsCaught(pid, why) || !stage.reach(pid, why)) {
        StopProgram(pid);
    } else if (!StillRunning(pid)) {
        why = "the program had ended before the signal; it said: " + ReadText(folder + "/out.txt") +
              ReadText(folder + "/err.txt");
        StopProgram(pid);
    } else {
        const auto sent = std::chrono::steady_clock::now();
        kill(pid, signal);
        const int exitCode = WaitForExit(pid, EndWithinMs);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - sent)
                            .count();
        const std::string said = ReadText(folder + "/out.txt") + ReadText(folder + "/err.txt");
        const std::vector<ToneChange> tones = ReadToneLog(TonesOf(folder));
        if (exitCode == -2) {
            why = "still running " + std::to_string(EndWithinMs) + " ms after the signal";
        } else if (exitCode != 0) {
            why = "exit code " + std::to_string(exitCode) + " after " + std::to_string(ms) + " ms";
        } else if (!said.empty()) {
            why = "it said: " + said;
        } else if (stage.toneLog && !tones.empty() && tones.back().hz != 0) {
            why = "the tone log ends on " + std::to_string(tones.back().hz) + " Hz";
        } else if (const std::string left = stage.leftBehind(); !left.empty()) {
            why = "it left " + left;
        }
    }
    stage.after();
    RemoveFolder(folder);
    return why;
}

class StopSignalsTest : public testing::TestWithParam<int> {};

TEST_P(StopSignalsTest, EndsAtOnceWithExitZeroInEveryState) {
    XServer server = StartXServer();
    if (server.display.empty()) {
        GTEST_SKIP() << "no X server could be started: " << server.failure;
    }
    std::vector<std::string> failures(std::size(Cases));
    std::vector<std::thread> runs;
    for (std::size_t i = 0; i < std::size(Cases); ++i) {
        runs.emplace_back(
            [&, i] { failures[i] = RunStopped(Cases[i], GetParam(), server.display); });
    }
    for (std::thread& run : runs) {
        run.join();
    }
    StopXServer(server);
    for (std::size_t i = 0; i < std::size(Cases); ++i) {
        EXPECT_EQ(failures[i], "") << Cases[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalsTest, testing::ValuesIn(StopSignalNumbers),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// The program's exit code with its standard output a pipe whose reader has gone.
int ExitCodeIntoAClosedPipe(const std::vector<std::string>& arguments, const std::string& folder) {
    int ends[2];
    if (pipe(ends) != 0) {
        return -3;
    }
    close(ends[0]);
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        dup2(ends[1], STDOUT_FILENO);
        const int err = open((folder + "/err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, STDERR_FILENO);
        std::vector<char*> argv = {const_cast<char*>(LEVORNE_BINARY)};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(LEVORNE_BINARY, argv.data());
        _exit(127);
    }
    close(ends[1]);
    // In a group of its own, ended with the test, as every program the tests start.
    setpgid(pid, pid);
    WatchProcessGroup(pid);
    return WaitForExit(pid, 20000);
}

TEST(BrokenPipeTest, AWriteToAPipeNobodyReadsFailsAndNeverKillsTheProgram) {
    const std::string folder = MakeTempFolder();
    // The error line goes to a standard output nobody reads: the program still ends with the
    // error's own code.
    EXPECT_EQ(ExitCodeIntoAClosedPipe({"--headless", "--data", folder}, folder), 2)
        << ReadText(folder + "/err.txt");

    // A tone log on a FIFO whose reader goes after the first line: the next change cannot be
    // written, which is the tone log's own error.
    XServer server = StartXServer();
    if (server.display.empty()) {
        RemoveFolder(folder);
        GTEST_SKIP() << "no X server could be started: " << server.failure;
    }
    WriteGameData(folder, {"CHAT", "CHAT"});
    const std::string fifo = MakeFifo(folder);
    int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const int pid = StartGame({"--data", folder, "--scale", "1", "--mute", "--tone-log", fifo},
                              folder, {"DISPLAY=" + server.display});
    ASSERT_GT(pid, 0);
    std::string got;
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (got.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd ready{reader, POLLIN, 0};
        char buffer[64];
        if (poll(&ready, 1, 100) > 0) {
            const ssize_t count = read(reader, buffer, sizeof buffer);
            got.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        }
    }
    close(reader);
    EXPECT_NE(got.find('\n'), std::string::npos) << "no line in the tone log";
    EXPECT_EQ(WaitForExit(pid, 20000), 101);
    EXPECT_EQ(ReadText(folder + "/err.txt"),
              "levorne: cannot write the tone log " + fifo + ": Broken pipe\n");
    StopXServer(server);
    RemoveFolder(folder);
}

} // namespace
