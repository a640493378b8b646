/*
 * Shares one X server and one connection among tests through static members, while each test has
 * its own folder, game and window. SetUp brings the server to the test's depth or skips the test,
 * and only then can StartGame launch the program and find its window. The game reports back
 * through its tone log, which WaitForTones polls.
 */
#include "tests/window_fixture.h"

#include <thread>

XServer WindowFixture::Server;
int WindowFixture::ServerDepth = 0;
Display* WindowFixture::Connection = nullptr;

void WindowFixture::TearDownTestSuite() {
    StopServer();
}

// The connection closes before its server stops, because Xlib by default exits the whole process
// when a connection breaks under it. Depth 0 makes the next UseServerOfDepth start afresh.
void WindowFixture::StopServer() {
    if (Connection != nullptr) {
        XCloseDisplay(Connection);
        Connection = nullptr;
    }
    StopXServer(Server);
    ServerDepth = 0;
}

void WindowFixture::UseServerOfDepth(int depth) {
    if (ServerDepth == depth) {
        return;
    }
    StopServer();
    Server = StartXServer(ServerWidth, ServerHeight, depth);
    // Recorded even when the start failed, so later tests of this depth skip at once instead of
    // trying again.
    ServerDepth = depth;
    if (!Server.display.empty()) {
        Connection = OpenXDisplay(Server.display);
    }
}

std::uint32_t WindowFixture::AsShown(std::uint32_t colour) const {
    if (Depth() != 16) {
        return colour;
    }
    // 5, 6 and 5 bits, each repeated below to fill 8 as the read-back does.
    const auto channel = [](std::uint32_t value, int bits) {
        const std::uint32_t kept = value >> (8 - bits);
        // For 0xAB, 5 bits keep 21 and give 168 | 5 = 0xAD; 6 bits keep 42 and give 168 | 2 =
        // 0xAA.
        return (kept << (8 - bits) | kept >> (2 * bits - 8)) & 0xFF;
    };
    return channel(colour >> 16 & 0xFF, 5) << 16 | channel(colour >> 8 & 0xFF, 6) << 8 |
           channel(colour & 0xFF, 5);
}

void WindowFixture::SetUp() {
    UseServerOfDepth(Depth());
    if (Connection == nullptr) {
        GTEST_SKIP() << "no X server could be started for the window test: "
                     << (Server.failure.empty() ? "cannot connect" : Server.failure);
    }
    ASSERT_TRUE(HasXTest(Connection)) << "the X server has no XTest extension";
    folder = MakeTempFolder();
}

void WindowFixture::TearDown() {
    // The game goes first, as it writes its logs in the folder. After a skipped SetUp the folder's
    // name is still empty.
    StopChild(game);
    if (!folder.empty()) {
        RemoveFolder(folder);
    }
}

void WindowFixture::StartGame(const std::vector<std::string>& options,
                              const std::vector<std::string>& environment) {
    std::vector<std::string> command = {
        LEVORNE_BINARY, "--data", folder, "--seed", "7", "--tone-log", folder + "/tones.log"};
    command.insert(command.end(), options.begin(), options.end());
    std::vector<std::string> variables = {"DISPLAY=" + Server.display, "SDL_AUDIODRIVER=disk",
                                          "SDL_DISKAUDIOFILE=/dev/null"};
    variables.insert(variables.end(), environment.begin(), environment.end());
    game = StartChild(command, variables, folder + "/output.txt");
    ASSERT_GT(game.pid, 0) << "cannot start " << LEVORNE_BINARY;
    window = FindProcessWindow(Connection, game.pid, std::chrono::seconds(10));
    ASSERT_NE(window, 0u) << "no window within 10 s";
}

std::vector<ToneChange> WindowFixture::WaitForTones(std::size_t count,
                                                    std::chrono::milliseconds deadline) const {
    const auto until = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        std::vector<ToneChange> tones = ReadToneLog(folder + "/tones.log");
        // The log is read before the clock is checked, so even a zero deadline returns its current
        // state; callers must check the size themselves.
        if (tones.size() >= count || std::chrono::steady_clock::now() >= until) {
            return tones;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
