// The drawing rules the game relies on: end points and corners included, viewports with
// and without clipping, nothing written off the screen, the bevel's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <vector>

#include "game/bevel.h"
#include "platform/headless/headless_devices.h"
#include "platform/video/graphics.h"
#include "platform/video/out_text.h"

namespace {

// Reads the pixel buffer directly, row after row, so x and y are screen coordinates whatever the
// viewport is. Nothing checks the range: both must lie on the screen.
int At(int x, int y) {
    return ScreenPixels()[y * ScreenWidth + x];
}

// Counts over the whole screen, so a pixel drawn outside the expected shape makes the count wrong
// even where no single position is checked.
int CountColour(int colour) {
    int count = 0;
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) {
        count += ScreenPixels()[i] == colour;
    }
    return count;
}

// The graphics state is shared by all tests, so each one starts from the full viewport, a black
// screen and a thin solid line. The colour and the fill style are not reset here: a test that
// draws with them must set them first.
class GraphicsTest : public testing::Test {
  protected:
    void SetUp() override {
        SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
        ClearDevice();
        SetLineStyle(SolidLine, 1, NormalWidth);
    }
};

TEST_F(GraphicsTest, LinesIncludeBothEndPoints) {
    SetColor(5);
    Line(10, 10, 20, 10);
    Line(30, 30, 30, 20);
    Line(40, 40, 45, 45);
    // With both ends included, x from 10 to 20 is 11 pixels, y from 30 up to 20 is 11, and the
    // diagonal from 40 to 45 is 6. The lines do not cross, so the lengths add up.
    EXPECT_EQ(CountColour(5), 11 + 11 + 6);
    EXPECT_EQ(At(10, 10), 5);
    EXPECT_EQ(At(20, 10), 5);
    EXPECT_EQ(At(30, 20), 5);
    EXPECT_EQ(At(45, 45), 5);
}

TEST_F(GraphicsTest, AThickLineIsThreePixelsAcrossItsDirection) {
    SetColor(6);
    SetLineStyle(SolidLine, 0, ThickWidth);
    Line(140, 15, 140, 95);
    // Rows 15 to 95 are 81, and the columns are 139 to 141: one on each side of the line, with
    // nothing added at its ends.
    EXPECT_EQ(CountColour(6), 3 * 81);
    EXPECT_EQ(At(139, 15), 6);
    EXPECT_EQ(At(141, 95), 6);
    EXPECT_EQ(At(142, 50), 0);
    ClearDevice();
    // Still thick and in colour 6: ClearDevice blackens the screen but keeps the line style and
    // the colour.
    Line(10, 200, 25, 200);
    EXPECT_EQ(CountColour(6), 3 * 16);
    EXPECT_EQ(At(10, 199), 6);
    EXPECT_EQ(At(25, 201), 6);
}

TEST_F(GraphicsTest, ABarIncludesBothCornersAndReachesTheBottomRow) {
    SetFillStyle(SolidFill, 8);
    Bar(10, 10, 25, GetMaxY());
    // Columns 10 to 25 are 16, rows 10 to 479 are 470.
    EXPECT_EQ(CountColour(8), 16 * 470);
    EXPECT_EQ(At(25, 479), 8);
    EXPECT_EQ(At(26, 479), 0);
}

TEST_F(GraphicsTest, ViewportsOffsetAndClipOnlyWhenAsked) {
    SetViewPort(250, 130, GetMaxX(), 200, true);
    PutPixel(0, 0, 3);
    // Lands on row 130 - 6 = 124, above the viewport but on the screen, so only clipping can hold
    // it back.
    PutPixel(0, -6, 3);
    EXPECT_EQ(At(250, 130), 3);
    EXPECT_EQ(At(250, 124), 0);
    EXPECT_EQ(GetPixel(0, 0), 3);
    SetViewPort(250, 130, GetMaxX(), 200, false);
    PutPixel(0, -6, 3);
    EXPECT_EQ(At(250, 124), 3);
    // Off the screen nothing is written, clipping or not.
    PutPixel(400, 0, 3);
    // Column 250 - 251 = -1. Written without a check, it would land on the last column of the row
    // above, which the count below would show.
    PutPixel(-251, 0, 3);
    EXPECT_EQ(CountColour(3), 2);
    ClearViewPort();
    EXPECT_EQ(At(250, 130), 0);
    EXPECT_EQ(At(250, 124), 3); // outside the viewport: not cleared
    EXPECT_EQ(GetX(), 0);
    EXPECT_EQ(GetY(), 0);
}

// A screen opened again, as a program that closes its graphics and opens them anew does,
// starts black, from the top left corner, in white, whatever was drawn and set before.
TEST_F(GraphicsTest, AScreenOpenedAgainIsBlackWithTheDefaults) {
    UseDevices(HeadlessDevices());
    InitGraph();
    SetViewPort(100, 100, 200, 200, true);
    SetColor(4);
    // Both corners included, this is 51 by 51 pixels, and it fits in the viewport unclipped. It
    // relies on InitGraph leaving a fill style that is not black.
    Bar(0, 0, 50, 50);
    MoveRel(20, 30);
    // Proves that something was drawn; otherwise the black screen expected after the second
    // InitGraph would prove nothing.
    ASSERT_EQ(CountColour(0), ScreenWidth * ScreenHeight - 51 * 51);
    InitGraph();
    EXPECT_EQ(CountColour(0), ScreenWidth * ScreenHeight);
    EXPECT_EQ(GetColor(), GetMaxColor());
    EXPECT_EQ(GetX(), 0);
    EXPECT_EQ(GetY(), 0);
    // Would land on (100, 100) if the old viewport were still set.
    PutPixel(0, 0, 9);
    EXPECT_EQ(At(0, 0), 9);
}

TEST_F(GraphicsTest, PixelValuesArePaletteIndices) {
    PutPixel(5, 5, 15);
    // Only the low four bits are kept, so 20 reads back as 4.
    PutPixel(6, 5, 16 + 4);
    EXPECT_EQ(GetPixel(5, 5), 15);
    EXPECT_EQ(GetPixel(6, 5), 4);
    // Columns just off either side read as 0 and not as a pixel of the neighbouring row.
    EXPECT_EQ(GetPixel(-1, 5), 0);
    EXPECT_EQ(GetPixel(640, 5), 0);
}

TEST_F(GraphicsTest, TheBevelIsLitFromTheTopLeft) {
    DrawBevelButton(250, 240);
    struct Expect {
        int x, y, colour;
    };
    // The button spans 31 pixels each way, from (250, 240) to (280, 270), with edges three pixels
    // deep: 15 at the top and left, 8 at the right and bottom, 7 for the face. Most points sit
    // where two edges meet, since there the order of drawing decides the colour. The last two lie
    // just outside and must stay black.
    const Expect pixels[] = {
        {250, 240, 7},  {251, 241, 7},  {252, 242, 7}, // the top left diagonal
        {253, 240, 15}, {250, 243, 15}, {252, 250, 15}, {280, 240, 8},
        {279, 241, 8},  {278, 242, 8},                  // the right edge wins the top right
        {250, 270, 8},  {251, 269, 8},  {250, 269, 15}, // the mitred bottom left
        {280, 270, 7},  {278, 268, 7},  {279, 270, 8},  // the bottom right diagonal
        {265, 255, 7},  {277, 267, 7},  {281, 255, 0},  {265, 271, 0},
    };
    for (const Expect& p : pixels) {
        EXPECT_EQ(At(p.x, p.y), p.colour) << p.x << ", " << p.y;
    }
}

// The window sends only the columns of each row that changed since it was last shown, so
// every drawing operation must report exactly the pixels it changed: a pixel changed but
// left out stays stale on the screen.
struct Drawing {
    const char* name;
    // A plain function pointer, so the lambdas below capture nothing and work only through the
    // shared graphics state.
    void (*draw)();
};

const Drawing Drawings[] = {
    {"bar",
     [] {
         SetFillStyle(SolidFill, 3);
         Bar(100, 50, 120, 52);
     }},
    {"thick line",
     [] {
         SetColor(9);
         SetLineStyle(SolidLine, 1, ThickWidth);
         Line(10, 60, 200, 95);
     }},
    {"pixels far apart on one row",
     [] {
         // A row reports a single span, so here it must run from 5 to 600, including the untouched
         // columns between.
         PutPixel(5, 70, 4);
         PutPixel(600, 70, 4);
     }},
    {"text",
     [] {
         SetColor(14);
         OutText("Fin");
     }},
    {"viewport cleared over a drawing",
     [] {
         // Only the part of the test's first bar inside this viewport, columns 25 to 60 of rows 22
         // to 35, really changes. The rest was black already and must not be reported.
         SetViewPort(20, 20, 80, 40, true);
         ClearViewPort();
         SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
     }},
    {"bar reaching off the screen",
     [] {
         SetFillStyle(SolidFill, 2);
         // Only columns 630 to 639 of rows 470 to 479 exist to be changed.
         Bar(630, 470, 700, 500);
     }},
    {"the same bar as is there",
     [] {
         SetFillStyle(SolidFill, 7);
         // Lies wholly inside the test's first bar and has its colour, so pixels are written but
         // none changes.
         Bar(30, 25, 50, 30);
     }},
};

// GoogleTest finds this by its name and the parameter's type, and prints the drawing's name
// instead of its bytes.
void PrintTo(const Drawing& drawing, std::ostream* out) {
    *out << drawing.name;
}

class ChangedColumnsTest : public GraphicsTest, public testing::WithParamInterface<Drawing> {};

TEST_P(ChangedColumnsTest, EachRowReportsExactlyTheColumnsThatChanged) {
    SetFillStyle(SolidFill, 7);
    Bar(25, 22, 60, 35);
    // Makes the bar part of what counts as shown, so that only the drawing under test is reported.
    // The copy is taken now because ScreenPixels gives the live buffer.
    MarkScreenShown();
    const std::vector<std::uint8_t> before(ScreenPixels(),
                                           ScreenPixels() + ScreenWidth * ScreenHeight);
    GetParam().draw();
    bool anyChanged = false;
    for (int y = 0; y < ScreenHeight; ++y) {
        // Starts as an empty span, so a row without a change keeps right at -1.
        int left = ScreenWidth, right = -1;
        for (int x = 0; x < ScreenWidth; ++x) {
            if (At(x, y) != before[y * ScreenWidth + x]) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        anyChanged = anyChanged || right >= 0;
        const ChangedColumns reported = ChangedColumnsOfRow(y);
        if (right < 0) {
            // Left greater than right means an empty span; its exact values are left open.
            EXPECT_GT(reported.left, reported.right) << "row " << y << " reported unchanged pixels";
        } else {
            EXPECT_EQ(reported.left, left) << "row " << y;
            EXPECT_EQ(reported.right, right) << "row " << y;
        }
    }
    EXPECT_EQ(ScreenChangedSinceShown(), anyChanged);
    MarkScreenShown();
    EXPECT_FALSE(ScreenChangedSinceShown());
    // Row 50 is the first row of the "bar" case, so this shows that marking the screen empties the
    // rows' spans too.
    EXPECT_GT(ChangedColumnsOfRow(50).left, ChangedColumnsOfRow(50).right);
}

INSTANTIATE_TEST_SUITE_P(Drawings, ChangedColumnsTest, testing::ValuesIn(Drawings),
                         [](const testing::TestParamInfo<Drawing>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 // Test names may hold only letters, digits and underscores:
                                 // "thick line" becomes "thick_line". The cast is needed because
                                 // isalnum is undefined for negative values.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// Every int is a valid argument: what falls on the screen is drawn, at once, and the rest is
// not, whatever the sums of viewport corners and positions come to.
TEST_F(GraphicsTest, ABarOverTheWholeIntRangeFillsTheScreen) {
    SetFillStyle(SolidFill, 6);
    // The width and height of this bar are 2^32, more than an int holds.
    Bar(IntMin, IntMin, IntMax, IntMax);
    EXPECT_EQ(CountColour(6), ScreenWidth * ScreenHeight);
}

TEST_F(GraphicsTest, LinesFromEndToEndOfIntCrossTheScreen) {
    SetColor(5);
    Line(IntMin, 7, IntMax, 7);
    EXPECT_EQ(CountColour(5), ScreenWidth);
    EXPECT_EQ(At(0, 7), 5);
    EXPECT_EQ(At(639, 7), 5);
    ClearDevice();
    // x equals y all along this line, so it crosses the screen from (479, 479) to (0, 0), one
    // pixel on each row.
    Line(IntMax, IntMax, IntMin, IntMin);
    EXPECT_EQ(CountColour(5), ScreenHeight);
    EXPECT_EQ(At(0, 0), 5);
    EXPECT_EQ(At(479, 479), 5);
    ClearDevice();
    SetLineStyle(SolidLine, 1, ThickWidth);
    Line(300, IntMin, 300, IntMax);
    EXPECT_EQ(CountColour(5), 3 * ScreenHeight);
}

TEST_F(GraphicsTest, AViewportNearTheEndsOfIntDrawsNothingAndReadsBlack) {
    SetColor(5);
    SetFillStyle(SolidFill, 5);
    for (const bool clip : {true, false}) {
        for (const int corner : {IntMax - 10, IntMax}) {
            // Of the eight sums of corner and position, five exceed int. The largest that fits is
            // IntMax - 10 + 10.
            SetViewPort(corner, corner, IntMax, IntMax, clip);
            for (const int at : {IntMax, IntMax - 1, 10, 0}) {
                PutPixel(at, at, 5);
                Bar(at, 0, 0, at);
                Line(at, at, 0, 0);
                EXPECT_EQ(GetPixel(at, at), 0);
            }
        }
    }
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    EXPECT_EQ(CountColour(5), 0);
}

TEST_F(GraphicsTest, AViewportFarLeftReachesTheScreenFromFarRight) {
    // IntMin + IntMax is -1, so the far corner comes to column -1 + 100 = 99 and row -1 + 50 = 49.
    SetViewPort(IntMin + 100, IntMin + 50, IntMax, IntMax, false);
    PutPixel(IntMax, IntMax, 3); // the screen's (99, 49)
    EXPECT_EQ(GetPixel(IntMax, IntMax), 3);
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    EXPECT_EQ(At(99, 49), 3);
    EXPECT_EQ(CountColour(3), 1);
}

} // namespace
