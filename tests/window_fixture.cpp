#include "tests/window_fixture.h"

#include <thread>

XServer WindowFixture::Server;
Display* WindowFixture::Connection = nullptr;

std::uint32_t PaletteColour(std::uint8_t index) {
    // The standard 16 colours of the PC's screen.
    static const std::uint32_t Palette[16] = {
        0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
    };
    return Palette[index & 15];
}

void WindowFixture::SetUpTestSuite() {
    Server = StartXServer(ServerWidth, ServerHeight);
    if (!Server.display.empty()) {
        Connection = OpenXDisplay(Server.display);
    }
}

void WindowFixture::TearDownTestSuite() {
    if (Connection != nullptr) {
        XCloseDisplay(Connection);
        Connection = nullptr;
    }
    StopXServer(Server);
}

void WindowFixture::SetUp() {
    if (Connection == nullptr) {
        GTEST_SKIP() << "no X server could be started for the window test: "
                     << (Server.failure.empty() ? "cannot connect" : Server.failure);
    }
    ASSERT_TRUE(HasXTest(Connection)) << "the X server has no XTest extension";
    folder = MakeTempFolder();
}

void WindowFixture::TearDown() {
    StopChild(game);
    if (!folder.empty()) {
        RemoveFolder(folder);
    }
}

void WindowFixture::StartGame(const std::vector<std::string>& options) {
    std::vector<std::string> command = {
        LEVORNE_BINARY, "--data", folder, "--seed", "7", "--tone-log", folder + "/tones.log"};
    command.insert(command.end(), options.begin(), options.end());
    game = StartChild(
        command,
        {"DISPLAY=" + Server.display, "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/dev/null"},
        folder + "/output.txt");
    ASSERT_GT(game.pid, 0) << "cannot start " << LEVORNE_BINARY;
    window = FindProcessWindow(Connection, game.pid, std::chrono::seconds(10));
    ASSERT_NE(window, 0u) << "no window within 10 s";
}

std::vector<ToneChange> WindowFixture::WaitForTones(std::size_t count,
                                                    std::chrono::milliseconds deadline) const {
    const auto until = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        std::vector<ToneChange> tones = ReadToneLog(folder + "/tones.log");
        if (tones.size() >= count || std::chrono::steady_clock::now() >= until) {
            return tones;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
