// The real window opened and closed on an X server of the test's own: the program ends with
// exit code 0 and, in the sanitizer build, without a report (what the libraries under SDL
// keep for ever is no leak of the game's); on a server it cannot draw on, one line and exit
// code 1. Skipped, saying so, where no X server starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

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
        RunResult result;
        result.exitCode = RunShell(command, {}, 120000);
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

// An X server of 8 bits a pixel has only a palette of its own (PseudoColor), in which SDL
// draws no window: the program says so in one line and ends with exit code 1.
TEST(WindowOpenFailureTest, OnAServerOf8BitsAPixelTheScreenCannotOpen) {
    XServer server = StartXServer(1280, 1024, 8);
    if (server.display.empty()) {
        GTEST_SKIP() << "no X server could be started: " << server.failure;
    }
    const std::string folder = MakeTempFolder();
    WriteGameData(folder, {"CHAT", "CHAT"});
    const int exitCode = RunProgram({LEVORNE_BINARY, "--mute", "--data", folder},
                                    {.out = folder + "/out.txt",
                                     .err = folder + "/err.txt",
                                     .environment = {"DISPLAY=" + server.display}},
                                    60000);
    StopXServer(server);
    EXPECT_EQ(exitCode, 1);
    const std::string out = ReadText(folder + "/out.txt");
    EXPECT_EQ(out.rfind("cannot open the graphics screen: ", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    RemoveFolder(folder);
}

} // namespace
