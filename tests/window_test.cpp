// The board, the picks, the beeps and the close button in a real window, at scale 1 and at
// scale 2; the board also on an X server of 16 bits a pixel, whose window is drawn another way.
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/window_fixture.h"

namespace {

using namespace std::chrono_literals;
using namespace window_colours;

// The tone log is stamped on the real clock of a machine that other work shares: a wait
// may end a scheduler's slice or more late. The lengths to the millisecond are the bench's.
constexpr std::uint64_t LoadedMachineMs = 50;

// The gallows' post: the figure area's first change after a wrong pick.
constexpr int PostX = 15, PostY = 300;
// Where the used letters are drawn, in red.
constexpr int UsedLettersX = 250, UsedLettersY = 432;

struct WindowMode {
    int scale;
    int depth;
};

void PrintTo(const WindowMode& mode, std::ostream* out) {
    *out << "scale " << mode.scale << ", " << mode.depth << " bits a pixel";
}

class WindowTest : public WindowFixture, public testing::WithParamInterface<WindowMode> {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) {
            WriteGameData(folder, {"CHAT", "CHAT"});
        }
    }

    int Scale() const { return GetParam().scale; }
    int Depth() const override { return GetParam().depth; }

    void StartGame() { WindowFixture::StartGame({"--scale", std::to_string(Scale())}); }

    // The screen pixel's colour, when every window pixel it covers shows it.
    std::optional<std::uint32_t> ScreenPixel(const WindowImage& image, int x, int y) const {
        const int scale = Scale();
        if (image.width != 640 * scale || image.height != 480 * scale) {
            return std::nullopt;
        }
        const std::uint32_t colour = image.At(x * scale, y * scale);
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
                if (image.At(x * scale + dx, y * scale + dy) != colour) {
                    return std::nullopt;
                }
            }
        }
        return colour;
    }

    WindowImage WaitForPixel(int x, int y, std::uint32_t colour) {
        return WaitForImage(
            Connection, window,
            [&](const WindowImage& image) { return ScreenPixel(image, x, y) == AsShown(colour); },
            10s);
    }

    void Click(char letter) {
        const auto [x, y] = CellCentre(letter);
        ClickAt(Connection, window, x * Scale() + Scale() / 2, y * Scale() + Scale() / 2);
    }
};

class WindowBoardTest : public WindowTest {};

TEST_P(WindowBoardTest, TheBoardIsDrawnAtItsPixels) {
    StartGame();
    // The playing screen is shown whole, once it is drawn.
    const WindowImage board = WaitForPixel(250, 240, LightGrey);
    ASSERT_EQ(board.width, 640 * Scale());
    ASSERT_EQ(board.height, 480 * Scale());
    for (const BoardPixel& pixel : BoardPixels) {
        const auto shown = ScreenPixel(board, pixel.x, pixel.y);
        ASSERT_TRUE(shown.has_value()) << pixel.why << ": not one colour across its window pixels";
        EXPECT_EQ(*shown, AsShown(pixel.colour))
            << pixel.why << " at (" << pixel.x << ", " << pixel.y << ")";
    }
}

TEST_P(WindowTest, PicksAreBeepedClickedDuringTheBeepRefusedWhenUsedAndFinEndsTheGame) {
    StartGame();
    // The playing screen follows the title jingle: its last change is the seventh.
    WaitForTones(TitleTones.size());
    WaitForPixel(250, 240, LightGrey);
    const std::size_t title = TitleTones.size();

    Click('H');
    std::vector<ToneChange> tones = WaitForTones(title + 2);
    ASSERT_EQ(tones.size(), title + 2) << "the pick of H was not beeped";
    EXPECT_EQ(tones[title].hz, 300u);
    EXPECT_EQ(tones[title + 1].hz, 0u);
    EXPECT_NEAR(static_cast<double>(tones[title + 1].ms - tones[title].ms), 300, LoadedMachineMs);
    WaitForPixel(UsedLettersX + 1, UsedLettersY + 1, Red);

    // H again: refused, no beep within twice a beep's length.
    Click('H');
    tones = WaitForTones(title + 3, 600ms);
    EXPECT_EQ(tones.size(), title + 2) << "a used letter was beeped";

    // A, then Z while A's beep sounds: Z's beep follows A's at once.
    Click('A');
    tones = WaitForTones(title + 3);
    ASSERT_EQ(tones.size(), title + 3);
    Click('Z');
    tones = WaitForTones(title + 6);
    ASSERT_EQ(tones.size(), title + 6) << "the click made during the beep was lost";
    EXPECT_EQ(tones[title + 4].hz, 300u);
    EXPECT_LE(tones[title + 4].ms - tones[title + 3].ms, LoadedMachineMs)
        << "Z's beep did not follow A's at once";
    // Z is not in CHAT: the gallows go up.
    const WindowImage gallows = WaitForPixel(PostX, PostY, DarkGrey);
    EXPECT_EQ(ScreenPixel(gallows, PostX, PostY), AsShown(DarkGrey));

    // "Fin": beeped, the loss jingle, and the program ends.
    Click('\x1b');
    const auto ended = WaitForChild(game, 10s);
    ASSERT_TRUE(ended.has_value()) << "Fin did not end the program";
    EXPECT_EQ(*ended, 0);
    tones = ReadToneLog(folder + "/tones.log");
    const std::vector<ToneChange> afterZ(tones.begin() + static_cast<long>(title) + 6, tones.end());
    EXPECT_EQ(CountCue(afterZ, ClickTones, LoadedMachineMs), 1);
    EXPECT_EQ(CountCue(afterZ, LossTones, LoadedMachineMs), 1);
}

#ifdef LEVORNE_SANITIZED
// LeakSanitizer looks through the whole memory once the program has ended.
constexpr auto ExitAfterWindowGone = 2s;
#else
constexpr auto ExitAfterWindowGone = 100ms;
#endif

TEST_P(WindowTest, TheCloseButtonEndsTheProgramAtOnceDuringAJingle) {
    StartGame();
    // The title jingle's second tone has begun: the jingle is playing.
    ASSERT_GE(WaitForTones(2).size(), 2u);
    const auto sent = std::chrono::steady_clock::now();
    SendDeleteMessage(Connection, window);
    const auto until = sent + 5s;
    while (WindowExists(Connection, window) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(200us);
    }
    const auto gone = std::chrono::steady_clock::now() - sent;
    const auto ended = WaitForChild(game, 5s);
    const auto exited = std::chrono::steady_clock::now() - sent;
    ASSERT_TRUE(ended.has_value()) << "the close button did not end the program";
    EXPECT_EQ(*ended, 0);
    EXPECT_LE(gone, 100ms) << "the window went after "
                           << std::chrono::duration<double, std::milli>(gone).count() << " ms";
    EXPECT_LE(exited, gone + ExitAfterWindowGone)
        << "the program ended " << std::chrono::duration<double, std::milli>(exited - gone).count()
        << " ms after its window";
    const std::vector<ToneChange> tones = ReadToneLog(folder + "/tones.log");
    ASSERT_FALSE(tones.empty());
    EXPECT_EQ(tones.back().hz, 0u) << "a tone was left sounding";
    EXPECT_LT(tones.size(), TitleTones.size()) << "the jingle had ended before the close";
}

// A checkpoint and restore of the process on another boot turns its monotonic clock back:
// the game's time goes on from where it was, so the jingle is logged whole, in order and at
// its pace, and the game plays on.
TEST_F(WindowFixture, TheToneLogNeverGoesBackWhenTheClockDoes) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    // Back by 1000 s within the jingle, which begins as the window opens. The sanitizers'
    // runtime lets the library come before it.
    StartGame({"--scale", "1"},
              {"LD_PRELOAD=" LEVORNE_CLOCK_JUMP_BACK, "LEVORNE_CLOCK_BACK_AFTER_MS=800",
               "LEVORNE_CLOCK_BACK_S=1000", "ASAN_OPTIONS=verify_asan_link_order=0"});
    const std::vector<ToneChange> tones = WaitForTones(TitleTones.size());
    ASSERT_EQ(tones.size(), TitleTones.size()) << ReadText(folder + "/output.txt");
    // Counted from the start of a run of a few seconds, whenever the clock went back.
    EXPECT_LT(tones.back().ms, 60000u);
    for (std::size_t i = 1; i < tones.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(tones[i].ms) - static_cast<double>(tones[0].ms),
                    static_cast<double>(TitleTones[i].ms - TitleTones[0].ms), LoadedMachineMs)
            << "change " << i << " at " << tones[i].ms << " ms";
    }
    EXPECT_FALSE(WaitForChild(game, 500ms).has_value()) << "the game ended";
}

std::string ModeName(const testing::TestParamInfo<WindowMode>& info) {
    return "Scale" + std::to_string(info.param.scale) +
           (info.param.depth != 24 ? "Depth" + std::to_string(info.param.depth) : "");
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowTest, testing::Values(WindowMode{1, 24}, WindowMode{2, 24}),
                         ModeName);
INSTANTIATE_TEST_SUITE_P(ScalesAndDepths, WindowBoardTest,
                         testing::Values(WindowMode{1, 24}, WindowMode{2, 24}, WindowMode{2, 16}),
                         ModeName);

} // namespace
