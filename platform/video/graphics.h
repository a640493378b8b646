#pragma once
// The 640 x 480, 16-colour graphics screen: a framebuffer of palette indices with the
// viewport, clipping and current-position rules the game's drawing relies on.
#include <cstdint>
#include <string>

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

// RGB of palette indices 0 to 15; the game never changes them.
extern const std::uint32_t StandardPalette[16];

enum LineThickness { NormalWidth = 1, ThickWidth = 3 };
constexpr int SolidLine = 0;
constexpr int SolidFill = 1;
constexpr int DefaultFont = 0;
constexpr int SmallFont = 2;
constexpr int HorizDir = 0;

// Called once at start-up; opens the window (or the headless screen). Ends the program
// with "cannot open the graphics screen: ..." and exit code 1 when that fails.
void InitGraph();
// Called once at shutdown; closes the window.
void CloseGraph();
// The title of the window around the screen, in UTF-8 (what is not, and control characters,
// are mended as title_text.h says); where there is no window it goes nowhere. Called by the
// game as a list is drawn.
void SetWindowTitle(const std::string& title);

int GetMaxX();     // 639
int GetMaxY();     // 479
int GetMaxColor(); // 15

// Later coordinates are relative to (x1, y1); with clip on, drawing outside the rectangle
// is discarded. Pixels outside the screen are always discarded. Moves the current
// position to the viewport's origin.
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
// Fills the current viewport with colour 0; current position to its origin.
void ClearViewPort();
// Whole screen to colour 0; current position to (0, 0).
void ClearDevice();

void SetColor(int colour);
void SetFillStyle(int pattern, int colour);
void SetLineStyle(int style, unsigned pattern, int thickness);
void SetTextStyle(int font, int direction, int size);
// What the setters above set, for the stroked text (out_text.cpp), which draws in them.
struct TextSettings {
    int font;
    int size;
};
TextSettings GetTextSettings();
int GetColor();

// Filled rectangle in the fill colour, both corners included.
void Bar(int x1, int y1, int x2, int y2);
// Line in the current colour and thickness, both end points included.
void Line(int x1, int y1, int x2, int y2);
void PutPixel(int x, int y, int colour);
// Palette index at (x, y) of the viewport; 0 off the screen.
int GetPixel(int x, int y);
int GetX(); // current position, viewport relative
int GetY();
// Moves the current position by (dx, dy).
void MoveRel(int dx, int dy);

// Screen contents for the display backends and for tests: index (y * 640 + x).
const std::uint8_t* ScreenPixels();
// True when a pixel changed since the last call of MarkScreenShown.
bool ScreenChangedSinceShown();
// The leftmost and rightmost pixel of a row changed since then; left > right when none.
struct ChangedColumns {
    std::int16_t left = ScreenWidth;
    std::int16_t right = -1;
};
ChangedColumns ChangedColumnsOfRow(int y);
void MarkScreenShown();
