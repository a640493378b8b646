// The framebuffer and the drawing operations over it. The display backends only show it.
#include "platform/graphics.h"

#include <algorithm>
#include <cstdlib>

#include "platform/devices.h"
#include "platform/line_steps.h"
#include "platform/out_text.h"

const std::uint32_t StandardPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

// One byte per pixel, row by row from the top left: pixel (x, y) is at y * ScreenWidth + x. Each
// byte is a colour index from 0 to 15.
std::uint8_t Screen[ScreenWidth * ScreenHeight];
// Raised by a write that alters a pixel and by InitGraph; only MarkScreenShown lowers it.
bool ScreenChanged = true;

// The corners are screen coordinates, both included, and are kept as given even when they lie off
// the screen. Drawing calls add x1 and y1 to their own coordinates; clip decides whether pixels
// outside the corners are dropped.
struct ViewPort {
    int x1 = 0, y1 = 0, x2 = ScreenWidth - 1, y2 = ScreenHeight - 1;
    bool clip = true;
};
ViewPort View;
int CurrentX = 0, CurrentY = 0;
int DrawColour = 15;
int FillPattern = SolidFill;
int FillColour = 15;
int Thickness = NormalWidth;
int TextFont = DefaultFont;
int TextSize = 1;

// x, y are screen coordinates here.
void PlotScreen(int x, int y, int colour) {
    if (View.clip && (x < View.x1 || x > View.x2 || y < View.y1 || y > View.y2)) {
        return;
    }
    // Needed even after clipping: clip may be off, or the viewport may itself reach past the
    // screen, and the index below would then fall outside Screen.
    if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) {
        return;
    }
    std::uint8_t& pixel = Screen[y * ScreenWidth + x];
    // Only the low four bits count, so colour 17 is plotted as 1.
    const auto value = static_cast<std::uint8_t>(colour & 15);
    // Repainting a pixel in its own colour leaves the flag alone, so redrawing the same picture
    // does not count as a change.
    if (pixel != value) {
        pixel = value;
        ScreenChanged = true;
    }
}

// Takes screen coordinates and ignores the viewport and its clipping. A rectangle wholly off the
// screen fills nothing: x from 700 to 800 is cut to 700 to 639 and the loop never runs. The colour
// is not masked as in PlotScreen, so it must already be 0 to 15.
void FillScreenRect(int x1, int y1, int x2, int y2, int colour) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, ScreenWidth - 1);
    y2 = std::min(y2, ScreenHeight - 1);
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            std::uint8_t& pixel = Screen[y * ScreenWidth + x];
            if (pixel != colour) {
                pixel = static_cast<std::uint8_t>(colour);
                ScreenChanged = true;
            }
        }
    }
}

// Bresenham from end to end, both included; a thick line repeats it one pixel to each side,
// across the line's main direction.
void ThinLine(int x1, int y1, int x2, int y2, int colour) {
    StepLine(x1, y1, x2, y2, [colour](int x, int y) { PlotScreen(x, y, colour); });
}

} // namespace

void InitGraph() {
    TheDevices().openScreen();
    // A new screen starts from the library's defaults.
    View = ViewPort{};
    CurrentX = CurrentY = 0;
    DrawColour = GetMaxColor();
    FillPattern = SolidFill;
    FillColour = GetMaxColor();
    Thickness = NormalWidth;
    TextFont = DefaultFont;
    TextSize = 1;
    std::fill(std::begin(Screen), std::end(Screen), 0);
    // Raised whatever the array held before, so a newly opened screen is due to be shown even if
    // it was already blank.
    ScreenChanged = true;
}

void CloseGraph() {
    TheDevices().closeScreen();
}

int GetMaxX() {
    return ScreenWidth - 1;
}
int GetMaxY() {
    return ScreenHeight - 1;
}
int GetMaxColor() {
    return 15;
}

// The corners are neither checked nor put in order; with clip on, x1 greater than x2 lets no pixel
// through.
void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
    View = ViewPort{x1, y1, x2, y2, clip};
    CurrentX = CurrentY = 0;
}

void ClearViewPort() {
    FillScreenRect(View.x1, View.y1, View.x2, View.y2, 0);
    CurrentX = CurrentY = 0;
}

void ClearDevice() {
    FillScreenRect(0, 0, ScreenWidth - 1, ScreenHeight - 1, 0);
    CurrentX = CurrentY = 0;
}

void SetColor(int colour) {
    DrawColour = colour;
}

void SetFillStyle(int pattern, int colour) {
    FillPattern = pattern;
    FillColour = colour;
}

// Line style and pattern are ignored, and a thickness other than ThickWidth counts as NormalWidth.
void SetLineStyle(int, unsigned, int thickness) {
    Thickness = thickness == ThickWidth ? ThickWidth : NormalWidth;
}

void SetTextStyle(int font, int, int size) {
    TextFont = font;
    TextSize = size;
}

// The corners may come in either order and are both included: Bar(5, 5, 3, 3) covers 3 by 3
// pixels.
void Bar(int x1, int y1, int x2, int y2) {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    // An empty fill pattern paints the background colour.
    const int colour = FillPattern == 0 ? 0 : FillColour;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            PlotScreen(View.x1 + x, View.y1 + y, colour);
        }
    }
}

void Line(int x1, int y1, int x2, int y2) {
    x1 += View.x1;
    x2 += View.x1;
    y1 += View.y1;
    y2 += View.y1;
    ThinLine(x1, y1, x2, y2, DrawColour);
    if (Thickness == ThickWidth) {
        // The copies must be shifted across the line, or they would mostly cover the line itself.
        // From (0, 0) to (10, 3) the line is not steep, so they go one pixel up and one down; an
        // exact diagonal is treated the same way.
        const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
        for (const int offset : {-1, 1}) {
            if (steep) {
                ThinLine(x1 + offset, y1, x2 + offset, y2, DrawColour);
            } else {
                ThinLine(x1, y1 + offset, x2, y2 + offset, DrawColour);
            }
        }
    }
}

void PutPixel(int x, int y, int colour) {
    PlotScreen(View.x1 + x, View.y1 + y, colour);
}

// Clipping does not limit reading: a point outside the viewport but on the screen gives its pixel,
// and one off the screen gives 0.
int GetPixel(int x, int y) {
    x += View.x1;
    y += View.y1;
    if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) {
        return 0;
    }
    return Screen[y * ScreenWidth + x];
}

// Only the horizontal position moves, by the width DrawOutText returns, so the next text continues
// on the same row.
void OutText(const std::string& text) {
    CurrentX += DrawOutText(text, CurrentX, CurrentY, TextFont, TextSize, DrawColour);
}

int GetX() {
    return CurrentX;
}
int GetY() {
    return CurrentY;
}

// This is the live framebuffer, not a copy: later drawing shows through the pointer.
const std::uint8_t* ScreenPixels() {
    return Screen;
}
bool ScreenChangedSinceShown() {
    return ScreenChanged;
}
// Call it once the pixels have been taken; drawing done between taking them and this call would
// stay unshown until the next change.
void MarkScreenShown() {
    ScreenChanged = false;
}
