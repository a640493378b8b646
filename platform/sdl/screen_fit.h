#pragma once
// Where the 640 x 480 screen lies in a window's framebuffer of any size: the largest picture
// of the screen's proportions that fits, centred on black. From 640 x 480 up the picture is
// a whole number of window pixels per screen pixel; below, it shrinks to fit, each window
// pixel showing the screen pixel under its centre. Clicks use the same rule, so a click lands
// on the screen pixel the player sees there.
#include <array>

#include "platform/video/graphics.h"

struct ScreenFit {
    // The picture's top left corner and size, in window pixels.
    int left = 0, top = 0, width = ScreenWidth, height = ScreenHeight;
    // Screen column x is shown by the window columns from left + columnStart[x] up to
    // left + columnStart[x + 1] - 1: Scale of them when enlarged, one or none when shrunk.
    std::array<int, ScreenWidth + 1> columnStart{};
    std::array<int, ScreenHeight + 1> rowStart{};
};

// For a framebuffer of at least one pixel each way.
ScreenFit FitScreen(int windowWidth, int windowHeight);
// The screen column and row shown at a window pixel; a pixel in the black bars gives one off
// the screen, beyond the nearest edge.
int ScreenColumnAt(const ScreenFit& fit, int windowX);
int ScreenRowAt(const ScreenFit& fit, int windowY);
