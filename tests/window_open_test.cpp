// The real window opened and closed on an X server of the test's own: the program ends with
// exit code 0 and, in the sanitizer build, without a report (what the libraries under SDL
// keep for ever is no leak of the game's). Skipped, saying so, where no X server starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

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

} // namespace
