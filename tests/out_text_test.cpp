// OutText's two styles: how far they advance, where their ink may fall, and that they draw
// only through the viewport's clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/video/graphics.h"
#include "platform/video/out_text.h"
#include "tests/screen_picture.h"

namespace {

// Leaves the full viewport and a black screen, so a narrow viewport set by one test cannot clip
// the next one's text.
void ResetScreen() {
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    ClearDevice();
}

class OutTextTest : public testing::Test {
  protected:
    void SetUp() override { ResetScreen(); }
    void TearDown() override { ResetScreen(); }
};

const char* const LongestMessage = "This machine does not support 4 bit color.";

TEST_F(OutTextTest, DefaultStyleAdvancesEightPixelsPerCharacterTimesSize) {
    // The last text mixes codes without a glyph with a space: each still takes a full cell. At
    // size 10, "Hello, world" advances 960 pixels, more than the screen is wide, so the advance
    // must not stop at the edge.
    const std::string texts[] = {"", "A", "Hello, world", std::string("\x82\x01 \x7f", 4)};
    for (const int size : {1, 2, 3, 10}) {
        for (const std::string& text : texts) {
            EXPECT_EQ(DrawOutText(text, 0, 0, DefaultFont, size, 15),
                      8 * size * static_cast<int>(text.size()))
                << '"' << text << "\" at size " << size;
        }
    }
}

TEST_F(OutTextTest, DefaultStyleScalesEachDotToASquare) {
    const std::string text = "Ag@";
    DrawOutText(text, 0, 0, DefaultFont, 1, 15);
    std::vector<int> small;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 24; ++x) {
            // Keeps the size 1 picture row by row, 24 columns for three characters of eight, as
            // the pattern for the enlarged one.
            small.push_back(Pixel(x, y));
        }
    }
    ClearDevice();
    constexpr int Size = 3;
    DrawOutText(text, 0, 0, DefaultFont, Size, 15);
    for (int y = 0; y < 8 * Size; ++y) {
        for (int x = 0; x < 24 * Size; ++x) {
            // Integer division leads every pixel of a 3 by 3 square back to the same dot: (7, 4)
            // compares with column 2 of row 1. ASSERT stops at the first difference, since a wrong
            // scale would otherwise report hundreds.
            ASSERT_EQ(Pixel(x, y), small[(y / Size) * 24 + x / Size]) << x << ", " << y;
        }
    }
}

TEST_F(OutTextTest, SmallFontAtSizeSevenHasTheScorePanelsProportions) {
    for (const char* capital : {"A", "H", "M", "O", "W"}) {
        const int advance = DrawOutText(capital, 0, 0, SmallFont, 7, 15);
        EXPECT_GE(advance, 8) << capital;
        EXPECT_LE(advance, 10) << capital;
    }
    ClearDevice();
    DrawOutText("H", 10, 10, SmallFont, 7, 15);
    // Kept from before the next clearing, since BoxOfInk measures whatever is on the screen. The
    // "p" is drawn from the same pen position, so the two bottoms can be compared.
    const InkBox capital = BoxOfInk();
    EXPECT_GE(capital.bottom - capital.top + 1, 10);
    EXPECT_LE(capital.bottom - capital.top + 1, 12);
    ClearDevice();
    DrawOutText("p", 10, 10, SmallFont, 7, 15);
    EXPECT_GE(BoxOfInk().bottom, capital.bottom + 3) << "the descender hangs below the line";

    ClearDevice();
    const int width = DrawOutText(LongestMessage, 0, 0, SmallFont, 7, 15);
    EXPECT_LT(width, ScreenWidth);
    // The text starts at column 0, so its advance is also the first column its ink must not reach.
    EXPECT_LT(BoxOfInk().right, width);
}

TEST_F(OutTextTest, SmallFontGrowsWithItsSize) {
    // Starting from 0 makes the smallest size prove a positive width too. The texts are drawn over
    // each other, as only the returned widths matter.
    int previous = 0;
    for (const int size : {1, 4, 7, 8, 10}) {
        const int width = DrawOutText(LongestMessage, 0, 0, SmallFont, size, 15);
        EXPECT_GT(width, previous) << "size " << size;
        previous = width;
    }
}

TEST_F(OutTextTest, UnknownCodesAdvanceLikeASpaceAndDrawNothing) {
    const std::string unknown[] = {"\x82", "\t", "\x01", "\xff"};
    for (const int font : {DefaultFont, SmallFont}) {
        const int space = DrawOutText(" ", 5, 5, font, 7, 15);
        EXPECT_GT(space, 0);
        for (const std::string& code : unknown) {
            // The advance is compared with a space in the same font and size, so no fixed width is
            // assumed. In the message, the cast shows codes above 127 as positive numbers where
            // char is signed.
            EXPECT_EQ(DrawOutText(code, 5, 5, font, 7, 15), space)
                << "code " << static_cast<int>(static_cast<unsigned char>(code[0]));
        }
        // Covers the space and all the codes at once: nothing is cleared between them, so ink from
        // any one would still be there.
        EXPECT_TRUE(BoxOfInk().Empty()) << "font " << font;
    }
}

// For the default font the cell is 8 * size rows. For the small font it is eight units of size / 4
// plus one, because the rows at both ends count: size 7 gives 14 + 1 = 15.
struct StyleCase {
    int font;
    int size;
    int cellHeight; // rows from the top of the text to the lowest descender, included
};

class OutTextCellTest : public testing::TestWithParam<StyleCase> {
  protected:
    void SetUp() override { ResetScreen(); }
    void TearDown() override { ResetScreen(); }
};

// Every printable character stays inside its own cell, in the colour asked for: nothing
// spills onto a neighbour or above the pen, and only a space is blank.
TEST_P(OutTextCellTest, InkStaysInsideTheCellInTheGivenColour) {
    const StyleCase style = GetParam();
    // The pen is well away from the screen's edges, so ink that spills to the left or above is
    // seen and not cut off.
    constexpr int X = 200, Y = 150;
    for (char code = ' '; code <= '~'; ++code) {
        ClearDevice();
        // Gives 1 to 15 and never 0, which could not be told from the background: 'A', code 65, is
        // drawn in 1 + 5 = 6. The colour changes from one character to the next, so a fixed one
        // would be noticed.
        const int colour = 1 + code % 15;
        const int advance = DrawOutText(std::string(1, code), X, Y, style.font, style.size, colour);
        const InkBox box = BoxOfInk();
        if (code == ' ') {
            EXPECT_TRUE(box.Empty());
            continue;
        }
        ASSERT_FALSE(box.Empty()) << "'" << code << "' draws nothing";
        EXPECT_GE(box.left, X) << "'" << code << "'";
        EXPECT_LT(box.right, X + advance) << "'" << code << "'";
        EXPECT_GE(box.top, Y) << "'" << code << "'";
        EXPECT_LT(box.bottom, Y + style.cellHeight) << "'" << code << "'";
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                const int pixel = Pixel(x, y);
                ASSERT_TRUE(pixel == 0 || pixel == colour)
                    << "'" << code << "' at " << x << ", " << y;
            }
        }
    }
}

// The small font's descenders reach two grid units, a quarter of the size each, below the
// baseline that lies six units down.
INSTANTIATE_TEST_SUITE_P(BothStyles, OutTextCellTest,
                         testing::Values(StyleCase{DefaultFont, 1, 8},
                                         StyleCase{DefaultFont, 3, 24}, StyleCase{SmallFont, 4, 9},
                                         StyleCase{SmallFont, 7, 15}, StyleCase{SmallFont, 10, 21}),
                         [](const testing::TestParamInfo<StyleCase>& info) {
                             // Gives names such as "SmallSize7". Names must differ within the
                             // suite, so a font and size pair can be listed only once.
                             return std::string(info.param.font == SmallFont ? "Small"
                                                                             : "Default") +
                                    "Size" + std::to_string(info.param.size);
                         });

TEST_F(OutTextTest, DrawsThroughTheViewportAndItsClipping) {
    constexpr int Left = 100, Top = 100, Right = 139, Bottom = 119;
    for (const int font : {DefaultFont, SmallFont}) {
        for (const bool clip : {true, false}) {
            ResetScreen();
            SetViewPort(Left, Top, Right, Bottom, clip);
            // The text starts at (120, 104). Six cells of 16 pixels reach column 215 in the
            // default font, and the small font's narrower ones still pass column 139. Neither is
            // higher than 16 rows, so both end by row 119: only the right edge is crossed, and
            // without clipping only that side can be expected to show ink outside.
            DrawOutText("WWWWWW", 20, 4, font, font == SmallFont ? 7 : 2, 12);
            SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
            const InkBox box = BoxOfInk();
            ASSERT_FALSE(box.Empty()) << "font " << font;
            EXPECT_GE(box.left, Left + 20) << "font " << font;
            EXPECT_GE(box.top, Top + 4) << "font " << font;
            if (clip) {
                EXPECT_LE(box.right, Right) << "font " << font;
                EXPECT_LE(box.bottom, Bottom) << "font " << font;
            } else {
                EXPECT_GT(box.right, Right) << "font " << font;
            }
        }
    }
}

TEST_F(OutTextTest, OutTextDrawsAtTheCurrentPositionAndMovesIt) {
    SetColor(14);
    SetTextStyle(SmallFont, HorizDir, 7);
    SetViewPort(40, 30, ScreenWidth - 1, ScreenHeight - 1, true);
    OutText("Pointage");
    // Measured from the viewport's left edge: it must equal the text's width, not 40 plus the
    // width.
    const int moved = GetX();
    OutText("!");
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    // Copied because the screen is cleared and drawn again for the comparison.
    std::vector<std::uint8_t> viaOutText(ScreenPixels(),
                                         ScreenPixels() + ScreenWidth * ScreenHeight);

    ClearDevice();
    const int width = DrawOutText("Pointage", 40, 30, SmallFont, 7, 14);
    // With the full viewport the position is the old corner (40, 30) plus the first text's
    // advance, which is where the second OutText must have gone on.
    DrawOutText("!", 40 + width, 30, SmallFont, 7, 14);
    EXPECT_EQ(moved, width);
    EXPECT_TRUE(std::equal(viaOutText.begin(), viaOutText.end(), ScreenPixels()));
}

} // namespace
