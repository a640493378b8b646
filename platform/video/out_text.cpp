// OutText's two styles, both drawn from the same stroke shapes: the default style as a dot
// matrix in 8 x 8 cells, the small font as thin lines scaled by its size.
#include "platform/video/out_text.h"

#include <algorithm>
#include <cstdlib>

#include "platform/video/graphics.h"
#include "platform/video/line_steps.h"
#include "platform/video/out_text_shapes.h"

namespace {

constexpr int SmallestSize = 1;
constexpr int LargestSize = 10;

constexpr int CellSide = 8;
// The matrix is 5 columns wide; one blank column before it centres it in the cell.
constexpr int CellLeftColumn = 1;

constexpr int GridColumns = 5;
constexpr int GridRows = 8;
constexpr int BaselineRow = 6;
static_assert(CellLeftColumn + GridColumns <= CellSide && GridRows <= CellSide);

// The small font measures in half grid units; one unit is size / 4 pixels.
constexpr int HalvesPerUnit = 2;
constexpr int HalvesToPixelDivisor = 8;
constexpr int GapHalves = 3;          // after each shape
constexpr int SpaceAdvanceHalves = 6; // space, and every code without a shape

struct GridPoint {
    int x = 0;
    int y = 0;
};

const OutTextShape* ShapeOf(char code) {
    if (code < FirstShapedCode || code > LastShapedCode) {
        return nullptr;
    }
    return &OutTextShapes[code - FirstShapedCode];
}

constexpr int MostPoints = 32;

// Whether every shape is made of points "xy" on the grid, joined by '-' and parted by ' ', with
// at most MostPoints a stroke: the drawing below then never leaves the grid or its arrays.
constexpr bool ShapesStayOnTheGrid() {
    for (const OutTextShape& shape : OutTextShapes) {
        int count = 0;
        for (const char* p = shape.strokes; *p != '\0'; ++p) {
            if (*p == ' ') {
                count = 0;
            } else if (*p != '-') {
                if (p[0] < '0' || p[0] >= '0' + GridColumns || p[1] < '0' ||
                    p[1] >= '0' + GridRows || ++count > MostPoints) {
                    return false;
                }
                ++p;
            }
        }
    }
    return true;
}
static_assert(ShapesStayOnTheGrid());

// Calls visit(points, count) for each stroke of the shape: a polyline, or a dot when count is 1.
template <typename Visit> void ForEachStroke(const char* strokes, Visit visit) {
    GridPoint points[MostPoints];
    int count = 0;
    for (const char* p = strokes;; ++p) {
        if (*p == '\0' || *p == ' ') {
            if (count > 0) {
                visit(points, count);
            }
            count = 0;
            if (*p == '\0') {
                return;
            }
        } else if (*p == '-') {
            continue;
        } else {
            points[count++] = GridPoint{p[0] - '0', p[1] - '0'};
            ++p;
        }
    }
}

int DrawDefaultText(const std::string& text, int x, int y, int size, int colour) {
    const int advance = CellSide * size;
    int cellX = x;
    for (const char code : text) {
        const OutTextShape* shape = ShapeOf(code);
        if (shape != nullptr) {
            bool ink[CellSide][CellSide] = {};
            // A line between two points of the grid stays on it.
            const auto mark = [&](int column, int row) {
                ink[row][CellLeftColumn + column] = true;
            };
            ForEachStroke(shape->strokes, [&](const GridPoint* points, int count) {
                mark(points[0].x, points[0].y);
                for (int k = 1; k < count; ++k) {
                    StepLine(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, mark);
                }
            });
            for (int row = 0; row < CellSide; ++row) {
                for (int column = 0; column < CellSide; ++column) {
                    if (!ink[row][column]) {
                        continue;
                    }
                    for (int dy = 0; dy < size; ++dy) {
                        for (int dx = 0; dx < size; ++dx) {
                            PutPixel(cellX + column * size + dx, y + row * size + dy, colour);
                        }
                    }
                }
            }
        }
        cellX += advance;
    }
    return advance * static_cast<int>(text.size());
}

// The descender row is stretched to two units, so a p or a g hangs well below the line.
int SmallFontHalfRow(int row) {
    const int units = row > BaselineRow ? BaselineRow + 2 * (row - BaselineRow) : row;
    return HalvesPerUnit * units;
}

int DrawSmallText(const std::string& text, int x, int y, int size, int colour) {
    const auto toPixels = [size](int halves) { return halves * size / HalvesToPixelDivisor; };
    // Dots are squares a unit wide, so a full stop stays visible at every size.
    const int dotSide = std::max(1, (size + 2) / 4);
    int pen = 0;
    for (const char code : text) {
        const OutTextShape* shape = ShapeOf(code);
        int leftmost = GridColumns;
        int rightmost = -1;
        if (shape != nullptr) {
            ForEachStroke(shape->strokes, [&](const GridPoint* points, int count) {
                for (int k = 0; k < count; ++k) {
                    leftmost = std::min(leftmost, points[k].x);
                    rightmost = std::max(rightmost, points[k].x);
                }
            });
        }
        if (rightmost < 0) {
            pen += SpaceAdvanceHalves;
            continue;
        }
        // Shapes are set close: each starts at the pen, whatever its place on the grid.
        const int origin = pen - HalvesPerUnit * leftmost;
        const auto pixelX = [&](int column) {
            return x + toPixels(origin + HalvesPerUnit * column);
        };
        const auto pixelY = [&](int row) { return y + toPixels(SmallFontHalfRow(row)); };
        const auto plot = [colour](int px, int py) { PutPixel(px, py, colour); };
        ForEachStroke(shape->strokes, [&](const GridPoint* points, int count) {
            if (count == 1) {
                const int px = pixelX(points[0].x);
                const int py = pixelY(points[0].y);
                for (int dy = 0; dy < dotSide; ++dy) {
                    for (int dx = 0; dx < dotSide; ++dx) {
                        PutPixel(px + dx, py + dy, colour);
                    }
                }
                return;
            }
            for (int k = 1; k < count; ++k) {
                StepLine(pixelX(points[k - 1].x), pixelY(points[k - 1].y), pixelX(points[k].x),
                         pixelY(points[k].y), plot);
            }
        });
        pen += HalvesPerUnit * (rightmost - leftmost) + GapHalves;
    }
    return toPixels(pen);
}

} // namespace

// Sizes are held to 1 to 10; any font but the small one is the default style.
int DrawOutText(const std::string& text, int x, int y, int font, int size, int colour) {
    size = std::clamp(size, SmallestSize, LargestSize);
    if (font == SmallFont) {
        return DrawSmallText(text, x, y, size, colour);
    }
    return DrawDefaultText(text, x, y, size, colour);
}

void OutText(const std::string& text) {
    const TextSettings style = GetTextSettings();
    MoveRel(DrawOutText(text, GetX(), GetY(), style.font, style.size, GetColor()), 0);
}
