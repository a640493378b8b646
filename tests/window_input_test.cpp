// The window's keys as a player types them, through the X server: a letter key presses its
// own letter's button (Q, without Ctrl), Escape presses "Fin", Ctrl+Q ends the program, F11
// and Alt+Enter ask the window manager for full screen and back; and the window's size and
// full screen at start when the command line does not give them. Which button each key
// presses is sdl_input_test.cpp's, on SDL's own events.
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/window_fixture.h"

namespace {

using namespace std::chrono_literals;

// Every letter after the first and a small q that can never be found: A is the one wrong
// pick and the game is never won, so every key is a beep and the screen keeps them all.
const std::string Word = "ABCDEFGHIJKLMNOPQRSTUVWXYZq";

class WindowInputTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) {
            WriteGameData(folder, {Word, Word});
            watcher = WatchStateRequests(Server.display);
            ASSERT_NE(watcher, nullptr);
        }
    }
    void TearDown() override {
        if (watcher != nullptr) {
            XCloseDisplay(watcher);
        }
        WindowFixture::TearDown();
    }

    // The screens of a headless game given the script after its playing screen is shown.
    std::vector<std::uint8_t> HeadlessScreen(const std::string& steps) {
        const std::string reference = MakeTempFolder();
        WriteGameData(reference, {Word, Word});
        const RunResult run =
            RunGame(reference, "wait 3000\n" + steps + "shot " + reference + "/shot.png\n");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::uint8_t> screen = ReadShot(reference + "/shot.png");
        RemoveFolder(reference);
        return screen;
    }

    // True once the window shows the screen at the scale, centred in a window of that size:
    // every window pixel its screen pixel's colour, black around.
    bool WaitForScreen(const std::vector<std::uint8_t>& screen, int scale, int width = 0,
                       int height = 0) {
        width = width > 0 ? width : 640 * scale;
        height = height > 0 ? height : 480 * scale;
        const auto shows = [&](const WindowImage& image) {
            return Shows(image, screen, scale, width, height);
        };
        return shows(WaitForImage(Connection, window, shows, 10s));
    }

    static bool Shows(const WindowImage& image, const std::vector<std::uint8_t>& screen, int scale,
                      int width, int height) {
        if (image.width != width || image.height != height) {
            return false;
        }
        const int left = (width - 640 * scale) / 2, top = (height - 480 * scale) / 2;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const int sx = x - left, sy = y - top;
                const bool inside = sx >= 0 && sy >= 0 && sx < 640 * scale && sy < 480 * scale;
                const std::uint32_t colour =
                    inside ? PaletteColour(screen[(sy / scale) * 640 + sx / scale])
                           : window_colours::Black;
                if (image.At(x, y) != colour) {
                    return false;
                }
            }
        }
        return true;
    }

    // Types the key and waits for its click beep; false when none came.
    bool TypeAndHearBeep(const std::string& key, std::size_t& tones) {
        TypeKey(Connection, window, key);
        const std::vector<ToneChange> log = WaitForTones(tones + 2);
        if (log.size() != tones + 2 || log[tones].hz != 300 || log[tones + 1].hz != 0) {
            return false;
        }
        tones += 2;
        return true;
    }

    Display* watcher = nullptr;
};

TEST_F(WindowInputTest, TheLetterKeyQPressesQF11AndAltEnterAskForFullScreenCtrlQEnds) {
    const std::vector<std::uint8_t> typed = HeadlessScreen("key Q\nwait 400\n");

    StartGame({"--scale", "1"});
    std::size_t tones = WaitForTones(TitleTones.size()).size();
    ASSERT_EQ(tones, TitleTones.size());
    ASSERT_TRUE(WaitForScreen(HeadlessScreen(""), 1)) << "no playing screen";
    ASSERT_TRUE(TypeAndHearBeep("q", tones)) << "the key Q pressed no letter that was still free";
    EXPECT_TRUE(WaitForScreen(typed, 1)) << "the key Q pressed another letter than its own";

    // Full screen is the window manager's to give: the window asks it, in and out again.
    TypeKey(Connection, window, "F11");
    EXPECT_EQ(NextFullscreenRequest(watcher, window, 5s), std::optional<bool>(true)) << "F11";
    TypeKey(Connection, window, "F11");
    EXPECT_EQ(NextFullscreenRequest(watcher, window, 5s), std::optional<bool>(false)) << "F11";
    TypeKey(Connection, window, "Return", {"Alt_L"});
    EXPECT_EQ(NextFullscreenRequest(watcher, window, 5s), std::optional<bool>(true)) << "Alt+Enter";
    TypeKey(Connection, window, "Return");
    EXPECT_EQ(NextFullscreenRequest(watcher, window, 500ms), std::nullopt)
        << "Enter without Alt asked for a change";
    TypeKey(Connection, window, "Return", {"Alt_L"});
    EXPECT_EQ(NextFullscreenRequest(watcher, window, 5s), std::optional<bool>(false))
        << "Alt+Enter";

    // Ctrl+Q ends the program as closing the window does: no "Fin", no jingle.
    TypeKey(Connection, window, "q", {"Control_L"});
    const auto ended = WaitForChild(game, 10s);
    ASSERT_TRUE(ended.has_value()) << "Ctrl+Q did not end the program";
    EXPECT_EQ(*ended, 0);
    EXPECT_EQ(ReadToneLog(folder + "/tones.log").size(), tones) << "Ctrl+Q played a cue";
}

TEST_F(WindowInputTest, WithoutOptionsTheLargestWholeScaleThenFullScreenAndEscapePressesFin) {
    StartGame({"--fullscreen"});
    // 2000 x 1500 holds the screen three times each way, and no more.
    XWindowAttributes attributes{};
    ASSERT_NE(XGetWindowAttributes(Connection, window, &attributes), 0);
    EXPECT_EQ(attributes.width, 1920);
    EXPECT_EQ(attributes.height, 1440);
    // The test stands for the window manager, which gives the window the whole screen.
    ASSERT_EQ(NextFullscreenRequest(watcher, window, 10s), std::optional<bool>(true))
        << "--fullscreen did not ask for full screen";
    MoveAndResizeWindow(Connection, window, ServerWidth, ServerHeight);
    std::size_t tones = WaitForTones(TitleTones.size()).size();
    ASSERT_EQ(tones, TitleTones.size());
    const std::vector<std::uint8_t> board = HeadlessScreen("");
    EXPECT_TRUE(WaitForScreen(board, 3, ServerWidth, ServerHeight))
        << "the full screen does not show the playing screen at scale 3 in its middle";

    TypeKey(Connection, window, "F11");
    ASSERT_EQ(NextFullscreenRequest(watcher, window, 5s), std::optional<bool>(false))
        << "F11 after --fullscreen did not leave it";
    MoveAndResizeWindow(Connection, window, 1920, 1440);
    EXPECT_TRUE(WaitForScreen(board, 3)) << "back in the window";

    // Escape is "Fin": its beep, the game lost with its jingle, and the program's end.
    TypeKey(Connection, window, "Escape");
    const auto ended = WaitForChild(game, 15s);
    ASSERT_TRUE(ended.has_value()) << "Escape did not end the program";
    EXPECT_EQ(*ended, 0);
    const std::vector<ToneChange> log = ReadToneLog(folder + "/tones.log");
    const std::vector<ToneChange> after(log.begin() + static_cast<long>(tones), log.end());
    // Stamped in whole milliseconds on a real clock, on a machine that may be busy: each step
    // within 50 ms of its length, as the picks' test allows.
    EXPECT_EQ(CountCue(after, ClickTones, 50), 1);
    EXPECT_EQ(CountCue(after, LossTones, 50), 1);
}

} // namespace
