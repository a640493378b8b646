// The window resized by the player to sizes around and below the screen's: at each the
// screen is shown whole in its proportions, on black bars, and a click on a letter presses
// that letter while a click in a bar presses nothing. The screens are those of a headless
// game given the same clicks.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/screen_fit.h"
#include "tests/window_fixture.h"

namespace {

using namespace std::chrono_literals;

struct WindowSize {
    int width, height;
    char letter; // picked at this size
    const char* why;
};

const WindowSize Sizes[] = {
    {700, 300, 'B', "wider than the screen and not as high"},
    {320, 240, 'D', "half the screen each way"},
    // Its one pixel shows the screen's middle, (320, 240): C's top edge, which is C's cell.
    {1, 1, 'C', "one pixel"},
    {639, 480, 'E', "a column short of the screen"},
    {640, 479, 'F', "a row short of the screen"},
    {300, 700, 'G', "higher than wide"},
    {1279, 960, 'H', "a column short of scale 2"},
    {1280, 959, 'I', "a row short of scale 2"},
    {1919, 1440, 'J', "a column short of scale 3"},
    {1920, 1439, 'K', "a row short of scale 3"},
};

// Every letter appears after the first, and the small q can never be found: no pick is
// wrong, and the game is never won.
const std::string Word = "ABCDEFGHIJKLMNOPQRSTUVWXYZq";

// Where the screen lies in a window of the size: the program's own rule, which
// screen_fit_test.cpp pins.
bool WholeScale(const ScreenFit& picture) {
    return picture.width % 640 == 0 && picture.width / 640 * 480 == picture.height;
}

// The window pixel showing a screen point: the one whose span of the screen holds it.
std::pair<int, int> WindowPoint(const ScreenFit& picture, int x, int y) {
    return {picture.left + static_cast<int>((x + 0.5) * picture.width / 640),
            picture.top + static_cast<int>((y + 0.5) * picture.height / 480)};
}

// Why the window does not show the screen as designed, or nothing when it does. At a whole
// scale every window pixel shows the screen pixel it covers; a smaller picture shows, at
// each window pixel, one of the screen pixels the pixel spans or their neighbours. Outside
// the picture the window is black.
std::string Mismatch(const WindowImage& image, int width, int height,
                     const std::vector<std::uint8_t>& shot) {
    if (image.width != width || image.height != height) {
        return "the window is " + std::to_string(image.width) + " x " +
               std::to_string(image.height);
    }
    const ScreenFit picture = FitScreen(width, height);
    const auto screen = [&](int x, int y) {
        return PaletteColour(shot[static_cast<std::size_t>(y) * 640 + x]);
    };
    const auto at = [&](int x, int y) {
        std::ostringstream text;
        text << "window pixel (" << x << ", " << y << ") shows " << std::hex << image.At(x, y);
        return text.str();
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t shown = image.At(x, y);
            const int px = x - picture.left, py = y - picture.top;
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) {
                if (shown != window_colours::Black) {
                    return at(x, y) + " in the black bars";
                }
                continue;
            }
            if (WholeScale(picture)) {
                const int scale = picture.width / 640;
                if (shown != screen(px / scale, py / scale)) {
                    return at(x, y) + " instead of screen pixel (" + std::to_string(px / scale) +
                           ", " + std::to_string(py / scale) + ")";
                }
                continue;
            }
            const int left = std::max(0, px * 640 / picture.width - 1);
            const int right = std::min(639, ((px + 1) * 640 - 1) / picture.width + 1);
            const int top = std::max(0, py * 480 / picture.height - 1);
            const int bottom = std::min(479, ((py + 1) * 480 - 1) / picture.height + 1);
            bool found = false;
            for (int sy = top; sy <= bottom && !found; ++sy) {
                for (int sx = left; sx <= right && !found; ++sx) {
                    found = screen(sx, sy) == shown;
                }
            }
            if (!found) {
                return at(x, y) + ", no colour of screen pixels (" + std::to_string(left) + ".." +
                       std::to_string(right) + ", " + std::to_string(top) + ".." +
                       std::to_string(bottom) + ")";
            }
        }
    }
    return "";
}

// A point of the bars right beside the picture, in line with the letter: a click there lands
// off the screen and presses nothing on the board.
std::optional<std::pair<int, int>> BarPointBeside(const WindowSize& size, char letter) {
    const ScreenFit picture = FitScreen(size.width, size.height);
    const auto [cx, cy] = CellCentre(letter);
    const auto [x, y] = WindowPoint(picture, cx, cy);
    if (picture.left > 0) {
        return std::pair{picture.left - 1, y};
    }
    if (picture.top > 0) {
        return std::pair{x, picture.top - 1};
    }
    if (picture.left + picture.width < size.width) {
        return std::pair{picture.left + picture.width, y};
    }
    if (picture.top + picture.height < size.height) {
        return std::pair{x, picture.top + picture.height};
    }
    return std::nullopt;
}

class WindowResizeTest : public WindowFixture {
  protected:
    // Why the window does not show the shot at its size by the deadline; empty once it does.
    std::string WaitUntilShown(int width, int height, const std::vector<std::uint8_t>& shot) {
        std::string why;
        WaitForImage(
            Connection, window,
            [&](const WindowImage& image) {
                why = Mismatch(image, width, height, shot);
                return why.empty();
            },
            10s);
        return why;
    }
};

TEST_F(WindowResizeTest, EverySizeShowsTheWholeScreenAndClicksPressTheLetterShown) {
    WriteGameData(folder, {Word, Word});
    // The same game headless: the playing screen, then a shot after each size's pick.
    const std::string reference = MakeTempFolder();
    WriteGameData(reference, {Word, Word});
    std::string script = "wait 3000\nshot " + reference + "/0.png\n";
    for (std::size_t i = 0; i < std::size(Sizes); ++i) {
        const auto [x, y] = CellCentre(Sizes[i].letter);
        script += "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 400\nshot " +
                  reference + "/" + std::to_string(i + 1) + ".png\n";
    }
    const RunResult headless = RunGame(reference, script);
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    std::vector<std::vector<std::uint8_t>> shots;
    for (std::size_t i = 0; i <= std::size(Sizes); ++i) {
        shots.push_back(ReadShot(reference + "/" + std::to_string(i) + ".png"));
    }
    RemoveFolder(reference);

    StartGame({"--scale", "1"});
    std::size_t tones = WaitForTones(TitleTones.size()).size();
    ASSERT_EQ(tones, TitleTones.size());
    ASSERT_EQ(WaitUntilShown(640, 480, shots[0]), "") << "the playing screen at 640 x 480";

    for (std::size_t i = 0; i < std::size(Sizes); ++i) {
        const WindowSize& size = Sizes[i];
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + ", " +
                     size.why);
        MoveAndResizeWindow(Connection, window, size.width, size.height);
        ASSERT_EQ(WaitUntilShown(size.width, size.height, shots[i]), "");

        if (const auto bar = BarPointBeside(size, size.letter)) {
            ClickAt(Connection, window, bar->first, bar->second);
            std::this_thread::sleep_for(400ms);
            ASSERT_EQ(ReadToneLog(folder + "/tones.log").size(), tones)
                << "a click in the bars at (" << bar->first << ", " << bar->second
                << ") was beeped";
        }
        const auto [cx, cy] = CellCentre(size.letter);
        const auto [x, y] = WindowPoint(FitScreen(size.width, size.height), cx, cy);
        ClickAt(Connection, window, x, y);
        const std::vector<ToneChange> log = WaitForTones(tones + 2);
        ASSERT_EQ(log.size(), tones + 2)
            << "the click on " << size.letter << " at (" << x << ", " << y << ") was not beeped";
        EXPECT_EQ(log[tones].hz, 300u);
        tones += 2;
    }

    // Back to the screen's own size, drawn whole: every pick was of the letter clicked.
    MoveAndResizeWindow(Connection, window, 640, 480);
    EXPECT_EQ(WaitUntilShown(640, 480, shots.back()), "") << "back at 640 x 480, after the picks";
}

} // namespace
