// Where the screen lies in a window of any size, and which screen pixel a window pixel shows:
// the largest picture of 4:3 that fits, a whole scale from 640 x 480 up, centred on black.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/screen_fit.h"

namespace {

struct Probe {
    int window; // a window column (row)
    int screen; // the screen column (row) it shows; off the screen in the bars
};

struct FitCase {
    int width, height;
    int left, top, pictureWidth, pictureHeight;
    std::vector<Probe> columns, rows;
    const char* why;
};

const FitCase Cases[] = {
    {640, 480, 0, 0, 640, 480, {{0, 0}, {639, 639}}, {{0, 0}, {479, 479}}, "the screen's own size"},
    {1280,
     960,
     0,
     0,
     1280,
     960,
     {{0, 0}, {1, 0}, {2, 1}, {1279, 639}},
     {{1, 0}, {2, 1}, {959, 479}},
     "scale 2"},
    {2000,
     1500,
     40,
     30,
     1920,
     1440,
     {{39, -1}, {40, 0}, {42, 0}, {43, 1}, {1959, 639}, {1960, 640}},
     {{29, -1}, {30, 0}, {1469, 479}, {1470, 480}},
     "scale 3 with bars all round"},
    {1279,
     960,
     319,
     240,
     640,
     480,
     {{318, -1}, {319, 0}, {958, 639}, {959, 640}},
     {{239, -1}, {240, 0}, {719, 479}, {720, 480}},
     "a column short of scale 2: scale 1"},
    {1280,
     959,
     320,
     239,
     640,
     480,
     {{320, 0}, {959, 639}},
     {{239, 0}, {718, 479}},
     "a row short of scale 2: scale 1"},
    // Below the screen's size: each window pixel shows the screen pixel under its centre.
    {320,
     240,
     0,
     0,
     320,
     240,
     {{0, 1}, {1, 3}, {319, 639}},
     {{0, 1}, {239, 479}},
     "half the screen each way"},
    {700,
     300,
     150,
     0,
     400,
     300,
     {{149, -1}, {150, 0}, {151, 2}, {549, 639}, {550, 640}},
     {{0, 0}, {1, 2}, {299, 479}},
     "wider than 4:3 and not as high: bars left and right"},
    {300,
     700,
     0,
     237,
     300,
     225,
     {{0, 1}, {299, 638}},
     {{236, -2}, {237, 1}, {461, 478}, {462, 481}},
     "higher than 4:3: bars above and below"},
    {639,
     480,
     0,
     0,
     639,
     479,
     {{0, 0}, {638, 639}},
     {{0, 0}, {478, 479}, {479, 480}},
     "a column short of the screen: shrunk by one row too"},
    {640,
     479,
     1,
     0,
     638,
     479,
     {{0, -1}, {1, 0}, {638, 639}, {639, 640}},
     {{0, 0}, {478, 479}},
     "a row short of the screen"},
    {1, 1, 0, 0, 1, 1, {{0, 320}}, {{0, 240}}, "one pixel: the screen's middle"},
    {2, 1, 0, 0, 1, 1, {{0, 320}, {1, 960}}, {{0, 240}}, "two pixels across: the picture is one"},
};

TEST(ScreenFitTest, ThePictureAndThePixelsItShows) {
    for (const FitCase& c : Cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", " + c.why);
        const ScreenFit fit = FitScreen(c.width, c.height);
        EXPECT_EQ(fit.left, c.left);
        EXPECT_EQ(fit.top, c.top);
        EXPECT_EQ(fit.width, c.pictureWidth);
        EXPECT_EQ(fit.height, c.pictureHeight);
        for (const Probe& probe : c.columns) {
            EXPECT_EQ(ScreenColumnAt(fit, probe.window), probe.screen) << "column " << probe.window;
        }
        for (const Probe& probe : c.rows) {
            EXPECT_EQ(ScreenRowAt(fit, probe.window), probe.screen) << "row " << probe.window;
        }
    }
}

// A click lands on the screen pixel drawn where it is: the window columns that show screen
// column x are those at which ScreenColumnAt gives x, and rows likewise.
TEST(ScreenFitTest, TheDrawnPixelsAreThoseTheClicksFind) {
    for (const FitCase& c : Cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const ScreenFit fit = FitScreen(c.width, c.height);
        EXPECT_EQ(fit.columnStart[0], 0);
        EXPECT_EQ(fit.columnStart[ScreenWidth], fit.width);
        EXPECT_EQ(fit.rowStart[ScreenHeight], fit.height);
        for (int x = 0; x < ScreenWidth; ++x) {
            for (int shown = fit.columnStart[x]; shown < fit.columnStart[x + 1]; ++shown) {
                ASSERT_EQ(ScreenColumnAt(fit, fit.left + shown), x) << "window column " << shown;
            }
        }
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int shown = fit.rowStart[y]; shown < fit.rowStart[y + 1]; ++shown) {
                ASSERT_EQ(ScreenRowAt(fit, fit.top + shown), y) << "window row " << shown;
            }
        }
    }
}

} // namespace
