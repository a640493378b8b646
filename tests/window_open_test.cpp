// The real window opened and closed on an X server of the test's own: the program ends with
// exit code 0 and, in the sanitizer build, without a report (what the libraries under SDL
// keep for ever is no leak of the game's). Skipped, saying so, where no X server starts.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/scripted_run.h"
#include "xclient/x_server.h"

namespace {

class WindowOpenTest : public testing::Test {
  protected:
    void SetUp() override {
        folder = MakeTempFolder();
        server = StartXServer();
        if (server.display.empty()) {
            GTEST_SKIP() << "no X server could be started: " << server.failure;
        }
        display = server.display;
    }
    void TearDown() override {
        StopXServer(server);
        RemoveFolder(folder);
    }

    RunResult RunWindow(const std::string& arguments) {
        WriteGameData(folder, {"CHAT", "CHAT"});
        WriteFile(folder + "/script.txt", "wait 300\nclose\n");
        const std::string command = "DISPLAY=" + display + " '" + LEVORNE_BINARY +
                                    "' --scale 1 --data '" + folder + "' --script '" + folder +
                                    "/script.txt' " + arguments + " >'" + folder + "/out.txt' 2>'" +
                                    folder + "/err.txt' </dev/null";
        const int status = std::system(command.c_str());
        RunResult result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = ReadText(folder + "/err.txt");
        return result;
    }

    std::string folder;
    std::string display;
    XServer server;
};

TEST_F(WindowOpenTest, ClosesWithExitZeroAndNoSanitizerReport) {
    for (const char* arguments : {"--mute", ""}) {
        const RunResult run = RunWindow(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments << "\n" << run.err;
        EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    }
}

// A stop signal ends the window at once with exit code 0, as its close button does: during
// the title jingle, and while the game waits for a click.
TEST_F(WindowOpenTest, AStopSignalEndsWithExitZero) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    for (const int signal : {SIGTERM, SIGINT}) {
        for (const int afterMs : {500, 3500}) {
            const int pid = StartGame({"--mute", "--scale", "1", "--data", folder}, folder,
                                      {"DISPLAY=" + display});
            ASSERT_GT(pid, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
            kill(pid, signal);
            EXPECT_EQ(WaitForExit(pid, 5000), 0) << signal << " after " << afterMs << " ms\n"
                                                 << ReadText(folder + "/err.txt");
            EXPECT_EQ(ReadText(folder + "/err.txt").find("Sanitizer"), std::string::npos);
        }
    }
}

} // namespace
