// The framebuffer and the drawing operations over it. The display backends only show it.
#include "platform/video/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/devices.h"
#include "platform/video/line_steps.h"
#include "platform/video/title_text.h"

const std::uint32_t StandardPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

std::uint8_t Screen[ScreenWidth * ScreenHeight];
bool ScreenChanged = true;
// The columns of each row changed since the screen was last shown, so that a present
// carries only those.
ChangedColumns RowChanges[ScreenHeight];

void MarkChanged(int x, int y) {
    ChangedColumns& row = RowChanges[y];
    row.left = std::min(row.left, static_cast<std::int16_t>(x));
    row.right = std::max(row.right, static_cast<std::int16_t>(x));
    ScreenChanged = true;
}

void MarkAllChanged() {
    std::fill(std::begin(RowChanges), std::end(RowChanges), ChangedColumns{0, ScreenWidth - 1});
    ScreenChanged = true;
}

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

// Screen coordinates are computed wide: a viewport corner and a position near the ends of
// int would overflow int when added.
using Wide = std::int64_t;

// x, y are screen coordinates here.
void PlotScreen(Wide x, Wide y, int colour) {
    if (View.clip && (x < View.x1 || x > View.x2 || y < View.y1 || y > View.y2)) {
        return;
    }
    if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) {
        return;
    }
    std::uint8_t& pixel = Screen[y * ScreenWidth + x];
    const auto value = static_cast<std::uint8_t>(colour & 15);
    if (pixel != value) {
        pixel = value;
        MarkChanged(x, y);
    }
}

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
                MarkChanged(x, y);
            }
        }
    }
}

// Beyond this many pixels off the screen a line is cut before it is stepped, so that no line
// takes longer than one across this box. A line cut so may then show a pixel off the uncut one.
constexpr Wide LineMargin = 1 << 16;
constexpr Wide BoxLeft = -LineMargin, BoxTop = -LineMargin;
constexpr Wide BoxRight = ScreenWidth - 1 + LineMargin, BoxBottom = ScreenHeight - 1 + LineMargin;

bool InBox(Wide x, Wide y) {
    return x >= BoxLeft && x <= BoxRight && y >= BoxTop && y <= BoxBottom;
}

// Cuts the segment to the box (Liang and Barsky); false when none of it lies inside.
bool CutToBox(Wide& x1, Wide& y1, Wide& x2, Wide& y2) {
    const double dx = static_cast<double>(x2 - x1);
    const double dy = static_cast<double>(y2 - y1);
    const double edges[4][2] = {
        {-dx, static_cast<double>(x1 - BoxLeft)},
        {dx, static_cast<double>(BoxRight - x1)},
        {-dy, static_cast<double>(y1 - BoxTop)},
        {dy, static_cast<double>(BoxBottom - y1)},
    };
    double enter = 0, leave = 1;
    for (const auto& edge : edges) {
        const double p = edge[0], q = edge[1];
        if (p == 0) {
            if (q < 0) {
                return false;
            }
            continue;
        }
        const double t = q / p;
        if (p < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        if (enter > leave) {
            return false;
        }
    }
    const Wide fromX = x1, fromY = y1;
    x1 = fromX + std::llround(enter * dx);
    y1 = fromY + std::llround(enter * dy);
    x2 = fromX + std::llround(leave * dx);
    y2 = fromY + std::llround(leave * dy);
    return true;
}

// Bresenham from end to end, both included; a thick line repeats it one pixel to each side,
// across the line's main direction.
void ThinLine(Wide x1, Wide y1, Wide x2, Wide y2, int colour) {
    if ((!InBox(x1, y1) || !InBox(x2, y2)) && !CutToBox(x1, y1, x2, y2)) {
        return;
    }
    StepLine(x1, y1, x2, y2, [colour](Wide x, Wide y) { PlotScreen(x, y, colour); });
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
    // Black already, unless a screen was opened before: writing its zeros again would only
    // take memory for pages that nothing draws on.
    if (std::any_of(std::begin(Screen), std::end(Screen),
                    [](std::uint8_t pixel) { return pixel != 0; })) {
        std::fill(std::begin(Screen), std::end(Screen), 0);
    }
    MarkAllChanged();
}

void CloseGraph() {
    TheDevices().closeScreen();
}

void SetWindowTitle(const std::string& title) {
    TheDevices().setTitle(TitleText(title));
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

void SetLineStyle(int, unsigned, int thickness) {
    Thickness = thickness == ThickWidth ? ThickWidth : NormalWidth;
}

void SetTextStyle(int font, int, int size) {
    TextFont = font;
    TextSize = size;
}

TextSettings GetTextSettings() {
    return {TextFont, TextSize};
}

int GetColor() {
    return DrawColour;
}

void Bar(int x1, int y1, int x2, int y2) {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    // An empty fill pattern paints the background colour.
    const int colour = FillPattern == 0 ? 0 : FillColour;
    // Only the part on the screen is visited, however large the bar.
    const Wide left = std::max<Wide>(Wide{View.x1} + x1, 0);
    const Wide top = std::max<Wide>(Wide{View.y1} + y1, 0);
    const Wide right = std::min<Wide>(Wide{View.x1} + x2, ScreenWidth - 1);
    const Wide bottom = std::min<Wide>(Wide{View.y1} + y2, ScreenHeight - 1);
    for (Wide y = top; y <= bottom; ++y) {
        for (Wide x = left; x <= right; ++x) {
            PlotScreen(x, y, colour);
        }
    }
}

void Line(int fromX, int fromY, int toX, int toY) {
    const Wide x1 = Wide{View.x1} + fromX;
    const Wide x2 = Wide{View.x1} + toX;
    const Wide y1 = Wide{View.y1} + fromY;
    const Wide y2 = Wide{View.y1} + toY;
    ThinLine(x1, y1, x2, y2, DrawColour);
    if (Thickness == ThickWidth) {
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
    PlotScreen(Wide{View.x1} + x, Wide{View.y1} + y, colour);
}

int GetPixel(int x, int y) {
    const Wide screenX = Wide{View.x1} + x;
    const Wide screenY = Wide{View.y1} + y;
    if (screenX < 0 || screenX >= ScreenWidth || screenY < 0 || screenY >= ScreenHeight) {
        return 0;
    }
    return Screen[screenY * ScreenWidth + screenX];
}

int GetX() {
    return CurrentX;
}
int GetY() {
    return CurrentY;
}
void MoveRel(int dx, int dy) {
    CurrentX += dx;
    CurrentY += dy;
}

const std::uint8_t* ScreenPixels() {
    return Screen;
}
bool ScreenChangedSinceShown() {
    return ScreenChanged;
}
ChangedColumns ChangedColumnsOfRow(int y) {
    return RowChanges[y];
}
void MarkScreenShown() {
    std::fill(std::begin(RowChanges), std::end(RowChanges), ChangedColumns{});
    ScreenChanged = false;
}
