// The shaded renderer on small fixture glyphs: run codes, the colour rule, the pen.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "fonts/shade_faces.h"
#include "fonts/shade_text.h"
#include "fonts/shade_text_internal.h"
#include "platform/start/random.h"
#include "platform/video/graphics.h"
#include "tests/screen_picture.h"

namespace {

bool Blank(int x, int y, int width, int height) {
    for (const std::string& row : Picture(x, y, width, height)) {
        if (row.find('X') != std::string::npos) {
            return false;
        }
    }
    return true;
}

// A face of hand-made glyphs: cell lift 4, digit advance 10, default glyph 10 wide.
struct FixtureFace {
    ShadeGlyphTable glyphs{};
    ShadeFace face{&glyphs, "aaja", 4, 10, {}};
};

constexpr int TextX = 100;
constexpr int TextY = 50;
constexpr int OriginY = TextY - 4;

TEST(ShadeRuns, WorkedExampleOfTheSmallEDrawsItsRows) {
    FixtureFace fixture;
    fixture.glyphs['E'] = "aehtPBdbBdbBdbBdbDBbDBbBdbBdbBdbBdbBdbBdbP";
    FreshScreen();
    DrawShadeText(fixture.face, "E", TextX, TextY, 15, 15, 0);
    // "P" fills rows 0 and 1, each "Bdb" a row of two, each "DBb" a row of six, "P" rows 14-15;
    // top row 4 of the cell is the text's y.
    std::vector<std::string> expected = {".........."};
    for (const auto& [row, count] : std::vector<std::pair<std::string, int>>{{".XXXXXXXX.", 2},
                                                                             {".XX.......", 4},
                                                                             {".XXXXXX...", 2},
                                                                             {".XX.......", 6},
                                                                             {".XXXXXXXX.", 2}}) {
        expected.insert(expected.end(), static_cast<std::size_t>(count), row);
    }
    expected.push_back("..........");
    EXPECT_EQ(Picture(TextX - 1, TextY - 1, 10, 18), expected);
    EXPECT_EQ(ShadePenX(), TextX + 8);
}

TEST(ShadeRuns, RowsWrapToTheFirstColumnAndOtherBytesAreIgnored) {
    FixtureFace fixture;
    // First column 2, last column 5; between the runs bytes that are no run code, among them
    // letters next to the codes ("a", "A", "x") and a digit.
    fixture.glyphs['g'] = "cafaC0xaA9Z#D";
    FreshScreen();
    DrawShadeText(fixture.face, "g", TextX, TextY, 15, 15, 0);
    EXPECT_EQ(Picture(TextX, OriginY, 7, 3),
              (std::vector<std::string>{"..XXX..", "..XXXX.", "......."}));
    EXPECT_EQ(ShadePenX(), TextX + 6);
}

TEST(ShadeRuns, SkippedPixelsKeepTheScreenAndRunsGoPastTheBottomRow) {
    FixtureFace fixture;
    // Bottom row 1, yet the codes fill rows 0 to 5: a 1-pixel stripe down the middle of three.
    fixture.glyphs['|'] = "aacb01b1b1b1b1b1";
    FreshScreen(9);
    DrawShadeText(fixture.face, "|", TextX, TextY, 3, 3, 0);
    EXPECT_EQ(Picture(TextX, OriginY, 3, 7, 9),
              (std::vector<std::string>{".X.", ".X.", ".X.", ".X.", ".X.", ".X.", "..."}));
    EXPECT_EQ(Pixel(TextX, OriginY), 9);
}

TEST(ShadeDither, EachPlottedPixelDrawsOnceFromTheGeneratorInPlottingOrder) {
    FixtureFace fixture;
    // A lower-case sized stripe: rows 10 to 19 of the cell; h is counted from the cell origin
    // (19) while a pixel's row counts from the glyph's top row.
    fixture.glyphs['l'] = "akatH01";
    FreshScreen();
    SeedRandom(7);
    DrawShadeText(fixture.face, "l", TextX, TextY, 14, 4, 0);
    SeedRandom(7);
    for (const int row : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        const int t = Random(19);
        EXPECT_EQ(Pixel(TextX, OriginY + 10 + row), row < t ? 14 : 4) << "row " << row;
    }
    EXPECT_EQ(Pixel(TextX, OriginY + 18), 0);
}

TEST(ShadeDither, RowsFromTheBottomRowOnAreAllColourB) {
    FixtureFace fixture;
    // Bottom row 5 and top row 0, so h is 5: rows 4 and below can never be colour A.
    fixture.glyphs['b'] = "aadfPPPP";
    FreshScreen();
    SeedRandom(11);
    DrawShadeText(fixture.face, "b", TextX, TextY, 14, 4, 0);
    for (int row = 4; row < 16; ++row) {
        for (int column = 0; column < 4; ++column) {
            ASSERT_EQ(Pixel(TextX + column, OriginY + row), 4) << column << "," << row;
        }
    }
}

class ShadeShortGlyph : public testing::TestWithParam<char> {};

TEST_P(ShadeShortGlyph, IsAllColourB) {
    FixtureFace fixture;
    const std::string glyph = std::string("aaf") + GetParam() + "PPPP";
    fixture.glyphs['.'] = glyph;
    FreshScreen();
    SeedRandom(5);
    DrawShadeText(fixture.face, ".", TextX, TextY, 14, 4, 0);
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 6; ++column) {
            ASSERT_EQ(Pixel(TextX + column, OriginY + row), 4) << column << "," << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BottomRowZeroOrOne, ShadeShortGlyph, testing::Values('a', 'b'));

TEST(ShadeDither, OneColourStillAdvancesTheGeneratorOncePerPlottedPixel) {
    FixtureFace fixture;
    fixture.glyphs['Q'] = "aajtPPPPd1"; // 65 plotted pixels, bottom row 19
    FreshScreen();
    SeedRandom(3);
    DrawShadeText(fixture.face, "Q", TextX, TextY, 6, 6, 0);
    const int next = Random(1000000);

    int plotted = 0;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 10; ++column) {
            const int colour = Pixel(TextX + column, OriginY + row);
            EXPECT_TRUE(colour == 0 || colour == 6);
            plotted += colour == 6;
        }
    }
    ASSERT_EQ(plotted, 65);
    SeedRandom(3);
    for (int i = 0; i < plotted; ++i) {
        Random(19);
    }
    EXPECT_EQ(Random(1000000), next);
}

class ShadeNoColour : public testing::TestWithParam<int> {};

TEST_P(ShadeNoColour, DrawsNothingAndMovesThePenAsADrawnText) {
    FixtureFace fixture;
    fixture.glyphs['X'] = "aajtPPPP";
    fixture.glyphs['1'] = "aaatD";
    FreshScreen(9);
    DrawShadeText(fixture.face, "X1X", TextX, TextY, 3, 3, 2);
    const int drawnPen = ShadePenX();

    FreshScreen(9);
    SeedRandom(21);
    DrawShadeText(fixture.face, "X1X", TextX, TextY, GetParam(), 3, 2);
    EXPECT_EQ(ShadePenX(), drawnPen);
    const int next = Random(1000000);
    SeedRandom(21);
    EXPECT_EQ(next, Random(1000000)) << "the generator was drawn from";
    for (int row = 0; row < 24; ++row) {
        for (int column = TextX; column < drawnPen; ++column) {
            ASSERT_EQ(Pixel(column, OriginY + row), 9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OutsideEveryMode, ShadeNoColour, testing::Values(262, -1, 1000, -256));

struct ShadingCase {
    int code;
    int onScreen;
    int limit;
    int result;
};

class ShadeShading : public testing::TestWithParam<ShadingCase> {};

TEST_P(ShadeShading, StepsThePixelOnScreenUpToTheLimit) {
    const ShadingCase& c = GetParam();
    FixtureFace fixture;
    fixture.glyphs['s'] = "aadaB01"; // plots columns 0, 1 and 3, skips column 2
    FreshScreen(c.onScreen);
    DrawShadeText(fixture.face, "s", TextX, TextY, c.code, c.limit, 0);
    EXPECT_EQ(Pixel(TextX, OriginY), c.result);
    EXPECT_EQ(Pixel(TextX + 1, OriginY), c.result);
    EXPECT_EQ(Pixel(TextX + 2, OriginY), c.onScreen);
    EXPECT_EQ(Pixel(TextX + 3, OriginY), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCode, ShadeShading,
    testing::Values(ShadingCase{ShadeLower1, 0, 0, 0}, ShadingCase{ShadeLower1, 5, 0, 4},
                    ShadingCase{ShadeRaise1, 7, 15, 8}, ShadingCase{ShadeRaise1, 7, 7, 7},
                    ShadingCase{ShadeLower2, 9, 8, 8}, ShadingCase{ShadeLower2, 9, 0, 7},
                    ShadingCase{ShadeRaise2, 3, 15, 5}, ShadingCase{ShadeRaise2, 3, 4, 4},
                    ShadingCase{ShadeLower4, 12, 0, 8}, ShadingCase{ShadeLower4, 2, 0, 0},
                    ShadingCase{ShadeRaise4, 13, 15, 15}, ShadingCase{ShadeRaise4, 3, 15, 7}));

TEST(ShadePen, DigitsAdvanceByTheDigitAdvanceWhateverTheirWidth) {
    FixtureFace fixture;
    fixture.glyphs['1'] = "aaat1"; // one pixel wide
    fixture.glyphs['8'] = "aapt1"; // sixteen wide
    fixture.glyphs['I'] = fixture.glyphs['1'];
    FreshScreen();
    DrawShadeText(fixture.face, "1", TextX, TextY, 15, 15, 3);
    EXPECT_EQ(ShadePenX(), TextX + 10 + 3);
    DrawShadeText(fixture.face, "8", TextX, TextY, 15, 15, 3);
    EXPECT_EQ(ShadePenX(), TextX + 10 + 3);
    DrawShadeText(fixture.face, "I", TextX, TextY, 15, 15, 3);
    EXPECT_EQ(ShadePenX(), TextX + 1 + 3);
    DrawShadeText(fixture.face, "I1", TextX, TextY, 15, 15, -2);
    EXPECT_EQ(ShadePenX(), TextX + 1 - 2 + 10 - 2);
}

TEST(ShadePen, CharactersWithoutAGlyphAreBlanksOfTheDefaultGlyph) {
    FixtureFace fixture;
    FreshScreen();
    DrawShadeText(fixture.face, std::string(" \x82\0z", 4), TextX, TextY, 15, 15, 1);
    EXPECT_EQ(ShadePenX(), TextX + 4 * 11);
    EXPECT_TRUE(Blank(0, 0, ScreenWidth, ScreenHeight));
}

// A mark standing in the text is an ordinary glyph: the pen saved by an earlier accented letter,
// drawn by another text far away, must not pull the next letter back to it.
class ShadeMarkInText : public testing::TestWithParam<unsigned char> {};

TEST_P(ShadeMarkInText, AdvancesByItsOwnCell) {
    const unsigned char mark = GetParam();
    const int markLast = static_cast<unsigned char>(SmallShadeGlyphs[mark][2]) - 'a';
    FreshScreen();
    DrawShadeTextSmall("\x84", 400, TextY, 15, 15, 1);
    const int saved = SavedShadePenX();
    ASSERT_EQ(saved, 400 + 10 + 1);

    FreshScreen();
    DrawShadeTextSmall(ShortText(1, static_cast<char>(mark)) + "a", 20, TextY, 15, 15, 1);
    const int letterX = 20 + markLast + 1 + 1;
    EXPECT_EQ(ShadePenX(), letterX + 10 + 1);
    EXPECT_EQ(SavedShadePenX(), saved);
    const auto drawn = Picture(letterX, TextY, 10, 16);

    FreshScreen();
    DrawShadeTextSmall("a", letterX, TextY, 15, 15, 1);
    EXPECT_EQ(drawn, Picture(letterX, TextY, 10, 16));
}

INSTANTIATE_TEST_SUITE_P(ReturningMarks, ShadeMarkInText, testing::Values(0xF8, 0xF9, 0xFA, 0xDD));

// Positions and spacings near the ends of int: the pen is held at the end it passes, nothing
// lands on the screen, and the generator is drawn for every plotted pixel as always.
struct FarPenCase {
    const char* name;
    const char* text;
    int x, y, spacing;
    int pen;
};

void PrintTo(const FarPenCase& c, std::ostream* out) {
    *out << c.name;
}

class FarPen : public testing::TestWithParam<FarPenCase> {};

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

TEST_P(FarPen, IsHeldAtTheEndOfIntAndDrawsNothing) {
    const FarPenCase& c = GetParam();
    FixtureFace fixture;
    fixture.glyphs['A'] = "aajtP"; // ten columns, one plotted row
    fixture.glyphs['1'] = fixture.glyphs['A'];
    FreshScreen();
    SeedRandom(5);
    DrawShadeText(fixture.face, c.text, c.x, c.y, 15, 15, c.spacing);
    EXPECT_EQ(ShadePenX(), c.pen);
    EXPECT_TRUE(Blank(0, 0, ScreenWidth, ScreenHeight));
    // 16 plotted pixels a glyph, each with one draw from the generator.
    const int glyphs = static_cast<int>(std::string(c.text).size());
    SeedRandom(5);
    for (int i = 0; i < 16 * glyphs; ++i) {
        Random(19);
    }
    const int next = Random(1000);
    SeedRandom(5);
    DrawShadeText(fixture.face, c.text, c.x, c.y, 15, 15, c.spacing);
    EXPECT_EQ(Random(1000), next);
}

INSTANTIATE_TEST_SUITE_P(
    EndsOfInt, FarPen,
    testing::Values(FarPenCase{"PastTheRightEnd", "AA", IntMax - 5, TextY, 0, IntMax},
                    FarPenCase{"DigitsPastTheRightEnd", "11", IntMax - 5, TextY, 0, IntMax},
                    FarPenCase{"LargestSpacing", "AAA", 1000, TextY, IntMax, IntMax},
                    FarPenCase{"SmallestSpacing", "AA", -1000, TextY, IntMin, IntMin},
                    FarPenCase{"LeftEnd", "A", IntMin, TextY, 0, IntMin + 10},
                    FarPenCase{"TopEnd", "A", TextX, IntMin, 0, TextX + 10},
                    FarPenCase{"BottomEnd", "A", TextX, IntMax, 0, TextX + 10}),
    [](const testing::TestParamInfo<FarPenCase>& info) { return std::string(info.param.name); });

} // namespace
