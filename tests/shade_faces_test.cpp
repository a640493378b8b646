// The two shaded faces: their headers, the quoted glyphs and the texts the game draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fonts/shade_faces.h"
#include "fonts/shade_text.h"
#include "fonts/shade_text_internal.h"
#include "platform/start/random.h"
#include "platform/video/graphics.h"
#include "tests/screen_picture.h"

namespace {

// Leftmost and rightmost columns with ink in a band of rows; -1 when there is none.
std::pair<int, int> InkColumns(int y0, int y1) {
    // Goes column by column from the left: the first inked column sets left, and each later one
    // moves right along. Ink is any colour but 0, so the background must be black.
    int left = -1, right = -1;
    for (int x = 0; x < ScreenWidth; ++x) {
        for (int y = y0; y <= y1; ++y) {
            if (Pixel(x, y) != 0) {
                left = left < 0 ? x : left;
                right = x;
                break;
            }
        }
    }
    return {left, right};
}

// InkColumns gives -1 for a band without ink, and 0 or more otherwise.
bool InkInRows(int y0, int y1) {
    return InkColumns(y0, y1).first >= 0;
}

using DrawText = void (*)(ShortText, int, int, int, int, int);

// A band of rows of the text's own, from its y, that some glyphs' ink fills.
struct InkRows {
    // A borrowed pointer: the strings it points into are constants of this file that last as long
    // as the cases.
    const char* glyphs;
    int top, bottom;
};

// What one face was designed to be. The tests of this suite run once for each face, so a measure
// that differs between the faces belongs here and not in a test.
struct FaceCase {
    const char* name;
    const ShadeFace* face;
    // The codes with a glyph of their own, beyond those both faces have.
    std::string ownCodes;
    // Where the ink of the capitals, ascenders, digits, x-height letters and descenders lies.
    std::vector<InkRows> rows;
    // How wide the ink of A, M and E is.
    int widthA, widthM, widthE;
};

// GoogleTest finds this by the argument's type and prints the face's name in failures, not the
// bytes of the struct.
void PrintTo(const FaceCase& c, std::ostream* out) {
    *out << c.name;
}

// Every printable ASCII character but the space, "$", "<", ">", "@", "[", "]", "_", "`",
// "{", "|", "}" and "~"; the letters ü ä å ë ï (dotless) Ä æ ö Ö Ü ø Ë Ï ß; and the marks
// 0xBD (the e of the ligature), 0xDD (stroke), 0xF8 (ring), 0xF9 and 0xFA (dieresis).
std::set<int> CodesWithAGlyph(const std::string& ownCodes) {
    // Built up from the printable range less the exceptions, then the accented letters and marks,
    // then the face's own codes.
    std::set<int> codes;
    const std::string without = " $<>@[]_`{|}~";
    for (int code = 0x21; code < 0x7F; ++code) {
        if (without.find(static_cast<char>(code)) == std::string::npos) {
            codes.insert(code);
        }
    }
    for (const int code : {0x81, 0x84, 0x86, 0x89, 0x8B, 0x8E, 0x91, 0x94, 0x99, 0x9A, 0x9B, 0xD3,
                           0xD8, 0xE1, 0xBD, 0xDD, 0xF8, 0xF9, 0xFA}) {
        codes.insert(code);
    }
    for (const char code : ownCodes) {
        // Where char is signed, '\xB3' is -77; without the cast it would never equal the code 179.
        codes.insert(static_cast<unsigned char>(code));
    }
    return codes;
}

class ShadeFaceHeaders : public testing::TestWithParam<FaceCase> {};

// Goes through all 256 codes, so a glyph that was left out fails and so does one that was added
// without being listed above.
TEST_P(ShadeFaceHeaders, TheDesignedCodesHaveAGlyphAndEveryOtherCodeNone) {
    const FaceCase& c = GetParam();
    const std::set<int> designed = CodesWithAGlyph(c.ownCodes);
    for (int code = 0; code < 256; ++code) {
        const std::string_view glyph = (*c.face->glyphs)[static_cast<std::size_t>(code)];
        EXPECT_EQ(!glyph.empty(), designed.count(code) == 1) << "code " << code;
        EXPECT_LE(glyph.size(), ShortTextMax) << "code " << code;
    }
}

// Draws one glyph at a time and measures its ink from the y it was drawn at. Row 0 is the top of
// the capitals, and the rows of a band must be met exactly at both ends.
TEST_P(ShadeFaceHeaders, TheInkLiesOnTheRowsOfItsKindAndAMAndEAreAsWideAsDesigned) {
    const FaceCase& c = GetParam();
    constexpr int x = 100, y = 100;
    for (const InkRows& rows : c.rows) {
        for (const char* glyph = rows.glyphs; *glyph != '\0'; ++glyph) {
            SCOPED_TRACE(std::string("the glyph ") + *glyph);
            // Cleared for each glyph, since BoxOfInk takes in everything on the screen.
            FreshScreen();
            DrawShadeText(*c.face, ShortText(1, *glyph), x, y, 15, 15, 0);
            const InkBox ink = BoxOfInk();
            EXPECT_EQ(ink.top - y, rows.top);
            EXPECT_EQ(ink.bottom - y, rows.bottom);
        }
    }
    for (const auto& [letter, width] :
         {std::pair{'A', c.widthA}, {'M', c.widthM}, {'E', c.widthE}}) {
        FreshScreen();
        DrawShadeText(*c.face, ShortText(1, letter), x, y, 15, 15, 0);
        const InkBox ink = BoxOfInk();
        // Both edges of the box are inked, hence the 1: ink in columns 100 to 110 is 11 wide.
        EXPECT_EQ(ink.right - ink.left + 1, width) << letter;
    }
}

// The first character of a group is the plain letter, and the other codes must hold the same
// string. An accented letter therefore has no mark in its table entry: the drawing code adds it,
// as ShadeComposition checks. The ligature 0x91 holds the glyph of a, and 0xBD, its second half,
// that of e.
TEST_P(ShadeFaceHeaders, CodesOfOneLetterShareOneGlyph) {
    const ShadeGlyphTable& glyphs = *GetParam().face->glyphs;
    const std::vector<std::string> groups = {"A\x8E",     "E\xD3",     "I\xD8",
                                             "O\x99",     "U\x9A",     "a\x84\x86\x91",
                                             "e\x89\xBD", "o\x94\x9B", "u\x81"};
    for (const std::string& group : groups) {
        for (const char code : group) {
            EXPECT_EQ(glyphs[static_cast<unsigned char>(code)],
                      glyphs[static_cast<unsigned char>(group[0])])
                << "code " << int(static_cast<unsigned char>(code));
        }
    }
}

// Derives the dotless letter from the i rather than quoting it, so the two entries cannot drift
// apart in either face.
TEST_P(ShadeFaceHeaders, DotlessIIsTheIWithTheCodesOfItsDotTurnedToSkips) {
    const ShadeGlyphTable& glyphs = *GetParam().face->glyphs;
    std::string dotless(glyphs['i']);
    // The two strings pair up by position: the code at a place in plots becomes the one at the
    // same place in skips.
    const std::string plots = "1BCDHP", skips = "0bcdhp";
    // The first four characters stay as they are, and the loop ends at the first code that is not
    // in plots, so the stem is left alone. In the small face "bectDhPD" changes only its D at
    // index 4, stops at h and gives "bectdhPD".
    for (std::size_t i = 4; i < dotless.size() && plots.find(dotless[i]) != std::string::npos;
         ++i) {
        dotless[i] = skips[plots.find(dotless[i])];
    }
    // Without this the test could pass with nothing turned, if both codes held the same string.
    EXPECT_NE(dotless, glyphs['i']);
    EXPECT_EQ(glyphs[0x8B], dotless);
}

// A code without a glyph draws nothing but still moves the pen, by a digit's advance and the
// spacing. In the large face that is 14 + 3, from 100 to 117.
TEST_P(ShadeFaceHeaders, ABlankIsAsWideAsADigit) {
    const ShadeFace& face = *GetParam().face;
    for (const ShortText text : {" ", "\x82", "$", "<", "~"}) {
        FreshScreen();
        DrawShadeText(face, text, 100, 100, 15, 15, 3);
        EXPECT_EQ(ShadePenX(), 100 + face.digitAdvance + 3);
        EXPECT_FALSE(InkInRows(0, ScreenHeight - 1));
    }
}

// Together with t and j, which have bands of their own in the cases below, these strings cover
// each letter of both alphabets and each digit once.
const std::string Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string Ascenders = "bdfhkli";
const std::string Digits = "0123456789";
const std::string XHeight = "acemnorsuvwxz";
const std::string Descenders = "gpqy";

// The last three numbers of a case are the widths of A, M and E. Digits are lower than capitals:
// 12 rows of 16 in the small face, 18 of 24 in the large. The i counts as an ascender because its
// dot starts on row 0.
INSTANTIATE_TEST_SUITE_P(BothFaces, ShadeFaceHeaders,
                         testing::Values(FaceCase{"small",
                                                  &SmallShadeFace,
                                                  "\xB3",
                                                  {{Capitals.c_str(), 0, 15},
                                                   {Ascenders.c_str(), 0, 15},
                                                   {"t", 2, 15},
                                                   {Digits.c_str(), 4, 15},
                                                   {XHeight.c_str(), 6, 15},
                                                   {Descenders.c_str(), 6, 19},
                                                   {"j", 0, 19}},
                                                  11,
                                                  13,
                                                  8},
                                         FaceCase{"large",
                                                  &LargeShadeFace,
                                                  "",
                                                  {{Capitals.c_str(), 0, 23},
                                                   {Ascenders.c_str(), 0, 23},
                                                   {"t", 3, 23},
                                                   {Digits.c_str(), 6, 23},
                                                   {XHeight.c_str(), 9, 23},
                                                   {Descenders.c_str(), 9, 29},
                                                   {"j", 0, 29}},
                                                  15,
                                                  21,
                                                  12}),
                         [](const testing::TestParamInfo<FaceCase>& info) {
                             return std::string(info.param.name);
                         });

// Quotes the table's strings themselves, so a change to one of these glyphs has to be made here
// too, even if it draws the same picture.
TEST(ShadeFaces, HoldTheQuotedGlyphsExactly) {
    EXPECT_EQ(SmallShadeGlyphs['i'], "bectDhPD");
    EXPECT_EQ(SmallShadeGlyphs[0x8B], "bectdhPD");
    EXPECT_EQ(SmallShadeGlyphs['E'], "aehtPBdbBdbBdbBdbDBbDBbBdbBdbBdbBdbBdbBdbP");
    EXPECT_EQ(SmallShadeGlyphs['1'], "digtc1bB0DCbBbBbBbBbBbBbBbB");
    EXPECT_EQ(SmallShadeGlyphs[0xF9], "aeffBbDbB");
    EXPECT_EQ(SmallShadeGlyphs[0xFA], "aafbBbDbB");
    EXPECT_EQ(SmallShadeGlyphs[0xF8], "aeffbBc1b1b1b1cB");
    EXPECT_EQ(LargeShadeGlyphs['I'], "dgf~PPPPH");
    EXPECT_EQ(LargeShadeGlyphs['1'], "emj~d01dBcCbD0HCcCcCcCcCcCcCcCcCcCcCcCcC");
}

// The end button's label.
TEST(ShadeFaces, FinOnTheEndButtonIsBlackFrom314To336) {
    // The text is black on colour 7, so BoxOfInk and InkColumns, which take black for empty, are
    // of no use here and the test looks at the pixels itself.
    FreshScreen(7);
    DrawShadeTextSmall("Fin", 314, 366, 0, 0, 1);
    // F moves the pen by 9, i by 4 and n by 11, each with its spacing of 1. The pen ends at 338,
    // past the blank column 337 that follows the last ink.
    EXPECT_EQ(ShadePenX(), 314 + 24);
    int inked = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (Pixel(x, y) == 7) {
                continue;
            }
            ++inked;
            // An assertion, so that the first stray pixel ends the test instead of thousands of
            // them filling the log.
            ASSERT_EQ(Pixel(x, y), 0);
            ASSERT_TRUE(x >= 314 && x <= 336 && y >= 366 && y <= 381) << x << "," << y;
        }
    }
    EXPECT_GT(inked, 0);
    // F from the pen; the i's pen 9 on, its stem one further; the n's pen 13 on, ink to 336.
    const auto column = [](int x) {
        // One character for each of the 16 rows of a capital, from the top.
        std::string ink;
        for (int y = 366; y <= 381; ++y) {
            ink += Pixel(x, y) == 0 ? 'X' : '.';
        }
        return ink;
    };
    EXPECT_EQ(column(314), std::string(16, 'X'));
    EXPECT_EQ(column(323), std::string(16, '.'));
    // Two rows of dot, four blank rows, ten rows of stem.
    EXPECT_EQ(column(324), "XX....XXXXXXXXXX");
    EXPECT_EQ(column(325), "XX....XXXXXXXXXX");
    EXPECT_EQ(column(326), std::string(16, '.'));
    // The n has x-height, so its rows 0 to 5 are empty.
    EXPECT_EQ(column(336).substr(0, 6), "......");
    EXPECT_NE(column(336).find('X'), std::string::npos);
}

// The word area: a viewport from (250, 130) with clipping off, the large face at (0, 0).
void DrawInWordArea(const ShortText& word, int spacing) {
    // Clears the whole screen first, so ink that lands outside the viewport can be told from what
    // was there before.
    FreshScreen();
    // With clipping on, a dieresis above the area's top would be cut off. Drawing at (0, 0) now
    // lands on the screen's (250, 130).
    SetViewPort(250, 130, GetMaxX(), 200, false);
    ClearViewPort();
    DrawShadeTextLarge(word, 0, 0, 2, 2, spacing);
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
}

TEST(ShadeFaces, MaskedWordStepsBy19WithItsBarsOnRows15To17) {
    DrawInWordArea("T----", 4);
    // The pen counts from the viewport's left edge, not the screen's. T and each bar take 15
    // columns and the spacing 4.
    EXPECT_EQ(ShadePenX(), 5 * 19);
    for (int glyph = 1; glyph < 5; ++glyph) {
        const int left = 250 + 19 * glyph;
        // Taken with four columns and one row more around the bar, so a bar that is too wide, too
        // high or touching its neighbour fails. The picture starts at row 14 of the area, which
        // puts the three inked rows on 15 to 17.
        EXPECT_EQ(Picture(left - 4, 130 + 14, 23, 5),
                  (std::vector<std::string>{".......................", "....XXXXXXXXXXXXXXX....",
                                            "....XXXXXXXXXXXXXXX....", "....XXXXXXXXXXXXXXX....",
                                            "......................."}))
            << "bar " << glyph;
    }
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            ASSERT_TRUE(Pixel(x, y) == 0 || Pixel(x, y) == 2);
        }
    }
    // From the left edge of the T to the last column of the fourth bar, 250 + 76 + 14 = 340, in
    // the 24 rows of the large capitals.
    EXPECT_EQ(InkColumns(130, 153), std::make_pair(250, 250 + 4 * 19 + 14));
    EXPECT_FALSE(InkInRows(0, 129));
    EXPECT_FALSE(InkInRows(154, ScreenHeight - 1));
}

struct CapitalDieresis {
    unsigned char code;
    int markColumn; // where the dots start, from the pen: the base's last column - shift
};

class ShadeCapitalDieresis : public testing::TestWithParam<CapitalDieresis> {};

// The dots lie on rows -6 to -4 of the word area, that is above the viewport. They are 3 x 3 with
// a gap of 3, so the mark spans 9 columns: for 0x8E from 253 to 261.
TEST_P(ShadeCapitalDieresis, SitsAboveTheWordAreaOnRows124To126) {
    const CapitalDieresis& c = GetParam();
    DrawInWordArea(ShortText(1, static_cast<char>(c.code)), 4);
    const int x = 250 + c.markColumn;
    EXPECT_EQ(Picture(x - 1, 123, 11, 7),
              (std::vector<std::string>{"...........", ".XXX...XXX.", ".XXX...XXX.", ".XXX...XXX.",
                                        "...........", "...........", "..........."}));
    EXPECT_EQ(InkColumns(0, 129), std::make_pair(x, x + 8));
    // The capital itself starts here, below three blank rows.
    EXPECT_TRUE(InkInRows(130, 130));
}

// Each first number is the last column of the plain capital, counted from 0. A is 15 wide, so its
// mark starts at 14 - 11 = 3.
INSTANTIATE_TEST_SUITE_P(LargeFace, ShadeCapitalDieresis,
                         testing::Values(CapitalDieresis{0x8E, 14 - 11},
                                         CapitalDieresis{0xD3, 11 - 9},
                                         CapitalDieresis{0xD8, 5 - 5},
                                         CapitalDieresis{0x99, 17 - 12},
                                         CapitalDieresis{0x9A, 17 - 12}));

// An accented letter is its base glyph and its mark, the mark drawn at the base's last column
// less the face's shift; after a returning mark the pen is where the base letter left it.
struct Composition {
    // The function itself, so that a case goes through the same call as the game's texts in that
    // face.
    DrawText draw;
    unsigned char code;
    char base;
    unsigned char mark;
    int markColumn;
    // The advance of the plain letter and 2; for the ligature, which does not return the pen, the
    // e's start is counted in as well.
    int penAfter; // from the pen, spacing 2
};

class ShadeComposition : public testing::TestWithParam<Composition> {};

// Draws the accented letter in one call, then its base and mark in two calls on a clean screen,
// and expects the same pixels.
TEST_P(ShadeComposition, IsTheBaseGlyphAndItsMark) {
    const Composition& c = GetParam();
    constexpr int x = 200, y = 100;
    FreshScreen();
    c.draw(ShortText(1, static_cast<char>(c.code)), x, y, 15, 15, 2);
    // Must be read before the two calls below move the pen again.
    EXPECT_EQ(ShadePenX(), x + c.penAfter);
    // The margin of 10 takes in marks that stand above the letter or left of its pen, such as the
    // small stroke at column -1.
    const auto composed = Picture(x - 10, y - 10, 60, 60);

    FreshScreen();
    c.draw(ShortText(1, c.base), x, y, 15, 15, 2);
    c.draw(ShortText(1, static_cast<char>(c.mark)), x + c.markColumn, y, 15, 15, 2);
    EXPECT_EQ(composed, Picture(x - 10, y - 10, 60, 60));
}

// The mark's column is written as the base's last column less the shift. The small O ends in
// column 12 and its shift is 8, so its dots start at 204, and the pen ends at 200 + 13 + 2 = 215.
// For the ligature 0x91 the e starts 9 - 1 = 8 on and adds its own 12, which makes 20.
INSTANTIATE_TEST_SUITE_P(
    BothFaces, ShadeComposition,
    testing::Values(Composition{DrawShadeTextSmall, 0x84, 'a', 0xF9, 9 - 6, 12},
                    Composition{DrawShadeTextSmall, 0x86, 'a', 0xF8, 9 - 6, 12},
                    Composition{DrawShadeTextSmall, 0x91, 'a', 0xBD, 9 - 1, 8 + 12},
                    Composition{DrawShadeTextSmall, 0x89, 'e', 0xF9, 9 - 7, 12},
                    Composition{DrawShadeTextSmall, 0x94, 'o', 0xF9, 9 - 7, 12},
                    Composition{DrawShadeTextSmall, 0x9B, 'o', 0xDD, 9 - 10, 12},
                    Composition{DrawShadeTextSmall, 0x81, 'u', 0xF9, 9 - 7, 12},
                    Composition{DrawShadeTextSmall, 0x8E, 'A', 0xFA, 10 - 7, 13},
                    Composition{DrawShadeTextSmall, 0xD3, 'E', 0xFA, 7 - 6, 10},
                    Composition{DrawShadeTextSmall, 0xD8, 'I', 0xFA, 3 - 3, 6},
                    Composition{DrawShadeTextSmall, 0x99, 'O', 0xFA, 12 - 8, 15},
                    Composition{DrawShadeTextSmall, 0x9A, 'U', 0xFA, 11 - 8, 14},
                    Composition{DrawShadeTextLarge, 0x84, 'a', 0xF9, 14 - 9, 17},
                    Composition{DrawShadeTextLarge, 0x86, 'a', 0xF8, 14 - 9, 17},
                    Composition{DrawShadeTextLarge, 0x91, 'a', 0xBD, 14 - 2, 12 + 17},
                    Composition{DrawShadeTextLarge, 0x89, 'e', 0xF9, 14 - 11, 17},
                    Composition{DrawShadeTextLarge, 0x94, 'o', 0xF9, 14 - 11, 17},
                    Composition{DrawShadeTextLarge, 0x9B, 'o', 0xDD, 14 - 14, 17},
                    Composition{DrawShadeTextLarge, 0x81, 'u', 0xF9, 14 - 11, 17},
                    Composition{DrawShadeTextLarge, 0x8E, 'A', 0xFA, 14 - 11, 17},
                    Composition{DrawShadeTextLarge, 0xD3, 'E', 0xFA, 11 - 9, 14},
                    Composition{DrawShadeTextLarge, 0xD8, 'I', 0xFA, 5 - 5, 8},
                    Composition{DrawShadeTextLarge, 0x99, 'O', 0xFA, 17 - 12, 20},
                    Composition{DrawShadeTextLarge, 0x9A, 'U', 0xFA, 17 - 12, 20}));

// Checks that the mark of the first letter does not push the second one along: each letter takes
// 10 + 1 columns, as a plain a does.
TEST(ShadeFaces, TwoADieresesInTheSmallFaceSitLikeTwoPlainA) {
    FreshScreen();
    DrawShadeTextSmall("\x84\x84", 100, 100, 15, 15, 1);
    EXPECT_EQ(ShadePenX(), 100 + 22);
    const auto composed = Picture(95, 95, 40, 30);
    // Each dieresis from column 3 of its a: two dots of 2 x 2 with a gap of 2.
    EXPECT_EQ(Picture(100, 100, 22, 2),
              (std::vector<std::string>{"...XX..XX.....XX..XX..", "...XX..XX.....XX..XX.."}));
    FreshScreen();
    DrawShadeTextSmall("aa", 100, 100, 15, 15, 1);
    // The marks go at each letter's pen and 3: 100 + 3, and 111 + 3 for the second letter.
    DrawShadeTextSmall("\xF9", 103, 100, 15, 15, 1);
    DrawShadeTextSmall("\xF9", 114, 100, 15, 15, 1);
    EXPECT_EQ(composed, Picture(95, 95, 40, 30));
}

TEST(ShadeFaces, AeInTheSmallFaceIsAnAWithAnEEightOn) {
    FreshScreen();
    // The literal is in two parts because b is a hexadecimal digit and would be read as part of
    // the escape.
    DrawShadeTextSmall("\x91"
                       "b",
                       100, 100, 15, 15, 0);
    // The e starts 8 on and is 10 wide, which makes 18, and the b adds 10. The b shows that the
    // pen stays after the e and does not go back to the end of the a.
    EXPECT_EQ(ShadePenX(), 100 + 18 + 10);
    const auto composed = Picture(95, 95, 50, 30);
    FreshScreen();
    DrawShadeTextSmall("a", 100, 100, 15, 15, 0);
    DrawShadeTextSmall("e", 108, 100, 15, 15, 0);
    DrawShadeTextSmall("b", 118, 100, 15, 15, 0);
    EXPECT_EQ(composed, Picture(95, 95, 50, 30));
}

// The dots are wider apart than the stem and overhang the cell: the picture starts at 99, one
// column left of the pen, and the left dot is already there.
TEST(ShadeFaces, IDieresisPutsItsDotsBesideTheDotlessStem) {
    FreshScreen();
    DrawShadeTextSmall("\x8B", 100, 100, 15, 15, 1);
    // The letter is only 3 wide; the mark, though it reaches column 104, does not move the pen.
    EXPECT_EQ(ShadePenX(), 104);
    std::vector<std::string> expected(16, "..XX..");
    expected[0] = expected[1] = "XX..XX";
    // Rows 2 to 5 are the gap between the dots and the stem, which starts at x-height.
    for (int row = 2; row < 6; ++row) {
        expected[static_cast<std::size_t>(row)] = "......";
    }
    EXPECT_EQ(Picture(99, 100, 6, 16), expected);
}

struct DigitCase {
    DrawText draw;
    ShortText digits;
    int advance;
    // Holds for the first character of digits only, which is why the small 4 has a case of its
    // own.
    int firstInk; // from the pen
};

class ShadeDigits : public testing::TestWithParam<DigitCase> {};

// Each digit is drawn alone, so a wrong advance is reported for the digit that has it and is not
// hidden in a sum.
TEST_P(ShadeDigits, AdvanceByTheDigitAdvance) {
    const DigitCase& c = GetParam();
    for (const char digit : c.digits) {
        FreshScreen();
        c.draw(ShortText(1, digit), 100, 100, 15, 15, 2);
        EXPECT_EQ(ShadePenX(), 100 + c.advance + 2) << digit;
    }
    FreshScreen();
    c.draw(c.digits.substr(0, 1), 100, 100, 15, 15, 2);
    EXPECT_EQ(InkColumns(0, ScreenHeight - 1).first, 100 + c.firstInk);
}

// The 1 is narrower than its cell and starts 3 or 4 columns in, while the small 4 starts at the
// pen.
INSTANTIATE_TEST_SUITE_P(BothFaces, ShadeDigits,
                         testing::Values(DigitCase{DrawShadeTextSmall, "1234567890", 10, 3},
                                         DigitCase{DrawShadeTextSmall, "4", 10, 0},
                                         DigitCase{DrawShadeTextLarge, "1234567890", 14, 4}));

TEST(ShadeFaces, ICapitalAdvancesByItsOwnCell) {
    FreshScreen();
    DrawShadeTextSmall("I", 100, 100, 15, 15, 2);
    EXPECT_EQ(ShadePenX(), 100 + 4 + 2);
}

// The large face has no glyph for this code and treats it as a blank, 14 wide.
TEST(ShadeFaces, VerticalBarOnlyInTheSmallFace) {
    FreshScreen();
    DrawShadeTextLarge("\xB3", 100, 100, 15, 15, 1);
    EXPECT_EQ(ShadePenX(), 100 + 14 + 1);
    EXPECT_FALSE(InkInRows(0, ScreenHeight - 1));
    // No clearing is needed before this call, since the check above found the screen still empty.
    DrawShadeTextSmall("\xB3", 100, 100, 15, 15, 1);
    EXPECT_EQ(ShadePenX(), 100 + 5 + 1);
    // The cell is 5 wide and its first column stays blank, so bars drawn on their own keep clear
    // of what is on their left.
    EXPECT_EQ(InkColumns(100, 115), std::make_pair(101, 104));
    EXPECT_FALSE(InkInRows(0, 99));
    EXPECT_FALSE(InkInRows(116, ScreenHeight - 1));
}

// The letters are drawn in a mix of colours 14 and 4, but the pixels of their marks must all be 4.
TEST(ShadeFaces, SmallCapitalDieresisIsAllColourBInADither) {
    FreshScreen();
    // A fixed seed makes the mix the same in each run.
    SeedRandom(9);
    DrawShadeTextSmall("\x8E\x9A\x99", 100, 100, 14, 4, 1);
    int dots = 0;
    // The small capitals' dots lie on rows -4 and -3 from the text's y, above the letters, so only
    // marks are looked at here. The three pens are at 100, 112 and 125, and the last letter ends
    // before 140.
    for (int y = 96; y <= 97; ++y) {
        for (int x = 100; x < 140; ++x) {
            if (Pixel(x, y) != 0) {
                ++dots;
                EXPECT_EQ(Pixel(x, y), 4) << x << "," << y;
            }
        }
    }
    // Three letters with two dots of 2 x 2 each: 24 pixels. Without this count, marks that were
    // not drawn at all would pass.
    EXPECT_EQ(dots, 3 * 8);
}

} // namespace
