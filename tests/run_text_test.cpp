// The run-length renderer: glyph strings, texts and the accents they compose.
#include "fonts/run_text.h"
#include "fonts/run_text_internal.h"
#include "tests/screen_ink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Ink and pen after one glyph string drawn on a clear screen.
struct GlyphResult {
    // Points in screen coordinates, so an expected shape has to be placed at the same x and y as
    // the glyph. The set is held by value and stays valid when the screen is cleared again.
    InkSet ink;
    // The x at which a following glyph would start, with the spacing already added.
    int pen;
};

// Works below the level of texts: the glyph string is handed straight to the renderer, so no face,
// map or accent takes part.
GlyphResult DrawGlyphAlone(const ShortText& glyph, int x, int y, int spacing) {
    ClearScreenForTest();
    const int pen = DrawRunGlyph(glyph, x, y, 4, spacing);
    return {ScreenInk(), pen};
}

// Takes the path through the face's map and its accents, and uses the internal procedure because
// the public ones return no pen.
GlyphResult DrawTextAlone(const RunFace& face, const ShortText& text, int x, int y, int spacing) {
    ClearScreenForTest();
    const int pen = DrawRunTextReturningPen(face, text, x, y, 4, spacing);
    return {ScreenInk(), pen};
}

// The ink of several glyph strings, each with its cell at its own pen x.
InkSet InkOfGlyphs(const std::vector<std::pair<const char*, int>>& glyphs, int y) {
    // This wipes whatever was drawn before, so the ink of the text under test must have been read
    // by then.
    ClearScreenForTest();
    for (const auto& [glyph, x] : glyphs) {
        // Spacing and returned pen play no part, as the caller gives every x. Pixels that two
        // glyphs share count once in the result.
        DrawRunGlyph(glyph, x, y, 4, 0);
    }
    return ScreenInk();
}

TEST(RunGlyph, FullStopOfTheSmallFaceIsABlockAtColumnsTwoToFour) {
    // The header reads first column 2, top row 11, last column 4. The single run of 9 pixels
    // therefore fills three rows of 3, starting at y = 50 + 11 = 61.
    const GlyphResult drawn = DrawGlyphAlone("CLEI", 100, 50, 2);
    const char* const rows[] = {"..XXX", "..XXX", "..XXX"};
    EXPECT_EQ(drawn.ink, InkOfRows(rows, 100, 61));
    EXPECT_EQ(drawn.pen, 100 + 5 + 2);
}

// The cell is 7 columns wide. The first runs skip 1, plot 5 and skip 5: the last skip takes the
// one column left in row 0 and four of row 1, and the next 3 pixels finish that row.
TEST(RunGlyph, LetterAOfTheSmallFaceWrapsItsRunsAcrossRows) {
    const GlyphResult drawn = DrawGlyphAlone("AEGaEeCdCaIaFaFaFaFaCaF", 100, 50, 3);
    const char* const rows[] = {".XXXXX.", "....XXX", "....XXX", ".XXXXXX", "XXX.XXX",
                                "XXX.XXX", "XXX.XXX", "XXX.XXX", "XXX.XXX", ".XXXXXX"};
    EXPECT_EQ(drawn.ink, InkOfRows(rows, 100, 54));
    EXPECT_EQ(drawn.pen, 100 + 7 + 3);
}

struct RunCodeCase {
    const char* name;
    // A ShortText and not a plain pointer, because one case has a zero byte among its runs.
    ShortText glyph;
    // A row may stop after its last ink, and an empty string stands for a blank row.
    std::vector<const char*> rows; // from row 0, column 0 of the cell
};

void PrintTo(const RunCodeCase& test, std::ostream* out) {
    *out << test.name;
}

// The cases pin both ranges of run codes. Bytes 0x41 to 0x60 plot 1 to 32 pixels and bytes 0x61 to
// 0x80 skip 1 to 32, so 0x5B plots 27 and 0x7B skips 27. Header and runs are separate literals
// because a letter such as A right after a hexadecimal escape would be read as part of it.
class RunCodes : public testing::TestWithParam<RunCodeCase> {};

TEST_P(RunCodes, PlotAndSkipExactlyTheirCounts) {
    const RunCodeCase& test = GetParam();
    const GlyphResult drawn = DrawGlyphAlone(test.glyph, 200, 100, 0);
    // Whole sets are compared, so a run that is one pixel too long fails as surely as one too
    // short. The tallest case plots 3 * 32 = 96 pixels in a cell one column wide, which makes 96
    // rows.
    EXPECT_EQ(drawn.ink, InkOfRows(test.rows, 200, 100));
}

// Rows of the glyphs below are 8 columns wide ("AAH") unless the header says otherwise.
INSTANTIATE_TEST_SUITE_P(
    EdgesOfTheRanges, RunCodes,
    testing::Values(RunCodeCase{"PlotOne",
                                "AAH"
                                "A",
                                {"X"}},
                    RunCodeCase{"PlotThirtyTwo",
                                "AAH"
                                "\x60",
                                {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"}},
                    RunCodeCase{"PlotTwentySeven",
                                "AAH"
                                "\x5B",
                                {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXX"}},
                    RunCodeCase{"PlotThirtyOne",
                                "AAH"
                                "\x5F",
                                {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXX"}},
                    RunCodeCase{"SkipOne",
                                "AAH"
                                "aA",
                                {".X"}},
                    RunCodeCase{"SkipThirtyTwo",
                                "AAH"
                                "\x80"
                                "A",
                                {"", "", "", "", "X"}},
                    RunCodeCase{"SkipTwentySeven",
                                "AAH"
                                "\x7B"
                                "A",
                                {"", "", "", "...X"}},
                    RunCodeCase{"SkipThirtyOne",
                                "AAH"
                                "\x7F"
                                "A",
                                {"", "", "", ".......X"}},
                    RunCodeCase{"BytesOutsideBothRangesDoNothing",
                                ShortText("AAH"
                                          "\x40"
                                          "\x81"
                                          "\xFF"
                                          "\x00"
                                          "\x20"
                                          "A",
                                          9),
                                {"X"}},
                    RunCodeCase{"HeaderWithoutRunsIsABlankCell", "AAG", {}},
                    RunCodeCase{"RunEndingInTheLastColumnWrapsToTheNextRow",
                                "AAD"
                                "DB",
                                {"XXXX", "XX"}},
                    RunCodeCase{"FirstColumnAboveZeroStartsEveryRow",
                                "CAF"
                                "F",
                                {"..XXXX", "..XX"}},
                    RunCodeCase{"SkipCarriesAcrossRowsFromTheFirstColumn",
                                "CAF"
                                "jA",
                                {"", "", "....X"}},
                    RunCodeCase{"TopRowMovesTheFirstRowDown",
                                "ADC"
                                "C",
                                {"", "", "", "XXX"}},
                    RunCodeCase{"RowsHaveNoBottomLimit",
                                "AAA"
                                "\x60\x60\x60",
                                std::vector<const char*>(96, "X")}),
    [](const testing::TestParamInfo<RunCodeCase>& info) { return std::string(info.param.name); });

TEST(RunGlyph, AdvancesFromColumnZeroWhateverTheFirstColumn) {
    // The ink covers columns 2 to 5, yet the pen moves by 6 and not by 4: the blank columns on the
    // left belong to the cell.
    EXPECT_EQ(DrawGlyphAlone("CAF"
                             "F",
                             10, 10, 3)
                  .pen,
              10 + 6 + 3);
    // A negative spacing draws the next glyph closer: 10 + 6 - 1 = 15.
    EXPECT_EQ(DrawGlyphAlone("AAF"
                             "F",
                             10, 10, -1)
                  .pen,
              10 + 6 - 1);
}

// A cell at the ends of int lies on no screen: nothing is drawn, and the pen is the 16-bit
// sum of position, cell and spacing.
TEST(RunGlyph, AtTheEndsOfIntDrawsNothingAndWrapsThePen) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    const struct {
        int x, y, spacing;
    } cases[] = {{Max, 10, 0},    {Max - 2, Max, Max}, {10, Max, Min},
                 {Min, Min, Min}, {Max, Min, -1},      {10, Max - 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.spacing);
        const GlyphResult drawn = DrawGlyphAlone("CLEI", c.x, c.y, c.spacing);
        // The sum is built in 64 bits because it would overflow an int, then cut to 16 bits as the
        // pen is. With x at the maximum and no spacing it is 0x80000004, which leaves a pen of 4.
        // The 5 is the width of this glyph's cell.
        const auto pen = static_cast<std::int16_t>(std::int64_t{c.x} + 5 + c.spacing);
        EXPECT_EQ(drawn.pen, pen);
        EXPECT_TRUE(drawn.ink.empty());
    }
}

// Where each face puts its accents: P the pen before the letter, S the spacing.
struct AccentCase {
    const char* name;
    const RunFace* face;
    int advance;        // of a, e, o, u and every letter built on them
    int dotlessAdvance; // of ï
    // Negative because the dieresis is wider than the dotless i and hangs over on both sides.
    int dieresisOverI;  // where ï's dieresis starts, from P
    // The advance of the a less the columns the two letters share: 7 - 3 = 4 in the small face.
    int eOfAe;          // where the e of æ starts, from P
    // The start of the e plus a full letter: 4 + 7 = 11 in the small face.
    int aeAdvance;
};

void PrintTo(const AccentCase& test, std::ostream* out) {
    *out << test.name;
}

class Accents : public testing::TestWithParam<AccentCase> {
  protected:
    // P lies well away from the left edge, so a mark that starts left of the pen is still on the
    // screen.
    static constexpr int P = 100;
    static constexpr int Y = 200;
    static constexpr int S = 3;
    const RunFace& Face() const { return *GetParam().face; }
    const char* Glyph(unsigned char code) const { return Face().glyphMap[code]; }
};

TEST_P(Accents, DieresisRingAndStrokeLieOverTheBaseCellAndGiveTheRoomBack) {
    const struct {
        unsigned char letter, base, mark;
    } letters[] = {{0x84, 'a', 0xF9}, {0x89, 'e', 0xF9}, {0x94, 'o', 0xF9},
                   {0x81, 'u', 0xF9}, {0x86, 'a', 0xF8}, {0x9B, 'o', 0xDD}};
    for (const auto& letter : letters) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << int{letter.letter});
        // The text is a single character, so the mark has to come from the renderer and not from
        // the text.
        const GlyphResult drawn = DrawTextAlone(Face(), ShortText(1, char(letter.letter)), P, Y, S);
        // Letter and mark start at the same x. The small ring needs no shift of its own, since its
        // header puts its ink in columns 2 to 4 of the 7.
        EXPECT_EQ(drawn.ink, InkOfGlyphs({{Glyph(letter.base), P}, {Glyph(letter.mark), P}}, Y));
        // The advance is that of the bare letter, so the cell of the mark must have been taken
        // back from the pen.
        EXPECT_EQ(drawn.pen, P + GetParam().advance + S);
    }
}

TEST_P(Accents, DieresisOfIStartsLeftOfTheDotlessIEvenAsTheFirstCharacter) {
    // In the small face this is 98, left of where the text itself starts.
    const int dieresisX = P + GetParam().dieresisOverI;
    const GlyphResult drawn = DrawTextAlone(Face(), "\x8B", P, Y, S);
    EXPECT_EQ(drawn.ink, InkOfGlyphs({{Glyph(0x8B), P}, {Glyph(0xF9), dieresisX}}, Y));
    EXPECT_EQ(BoxOf(drawn.ink).left, dieresisX);
    // The dieresis is as wide as a full letter. In the small face its ink runs from 98 to 104 over
    // an i at 100 to 102.
    EXPECT_EQ(BoxOf(drawn.ink).right, dieresisX + GetParam().advance - 1);
    // The pen follows the narrow i and not the wider dieresis: 100 + 3 + 3 = 106 in the small
    // face.
    EXPECT_EQ(drawn.pen, P + GetParam().dotlessAdvance + S);
}

TEST_P(Accents, EOfAeOverlapsTheAAndKeepsItsOwnAdvance) {
    const GlyphResult drawn = DrawTextAlone(Face(), "\x91", P, Y, S);
    // The small a covers columns 100 to 106 and the e starts at 104, so they share three columns.
    EXPECT_EQ(drawn.ink, InkOfGlyphs({{Glyph('a'), P}, {Glyph('e'), P + GetParam().eOfAe}}, Y));
    EXPECT_EQ(drawn.pen, P + GetParam().aeAdvance + S);
}

TEST_P(Accents, TwoAccentedLettersInARowEachGetTheirMark) {
    // The second letter starts at 110 in the small face. Its mark has to use that position and not
    // the one kept for the first letter.
    const int second = P + GetParam().advance + S;
    const GlyphResult drawn = DrawTextAlone(Face(), "\x84\x84", P, Y, S);
    EXPECT_EQ(
        drawn.ink,
        InkOfGlyphs(
            {{Glyph('a'), P}, {Glyph(0xF9), P}, {Glyph('a'), second}, {Glyph(0xF9), second}}, Y));
    EXPECT_EQ(drawn.pen, second + GetParam().advance + S);
}

TEST_P(Accents, LigatureEInTheTextIsAnEAndAdvancesLikeOne) {
    const GlyphResult drawn = DrawTextAlone(Face(), "\xBD", P, Y, S);
    // The code shares the glyph of the e, so no second glyph is added and the pen moves once.
    EXPECT_EQ(drawn.ink, InkOfGlyphs({{Glyph('e'), P}}, Y));
    EXPECT_EQ(drawn.pen, P + GetParam().advance + S);
}

// A mark standing in the text itself is drawn where the pen is and advances by its own cell;
// it neither takes the pen back to the start of its cell nor to a pen saved by an earlier text.
TEST_P(Accents, MarkStandingInTheTextAdvancesByItsOwnCell) {
    DrawTextAlone(Face(), "\x84", 400, Y, S); // leaves a saved pen x far to the right
    for (const unsigned char mark : {0xF9, 0xF8, 0xDD}) {
        SCOPED_TRACE(testing::Message() << "mark 0x" << std::hex << int{mark});
        // The letter after the mark shows where the pen went; the mark alone would not reveal a
        // pen taken back before the next glyph.
        const std::string text = std::string(1, char(mark)) + "I";
        const GlyphResult drawn = DrawTextAlone(Face(), text, P, Y, S);
        const int afterMark = P + Face().glyphMap[mark][2] - 0x41 + 1 + S;
        EXPECT_EQ(drawn.ink, InkOfGlyphs({{Glyph(mark), P}, {Glyph('I'), afterMark}}, Y));
        EXPECT_EQ(drawn.pen, afterMark + Glyph('I')[2] - 0x41 + 1 + S);
    }
    const GlyphResult afterAccent = DrawTextAlone(Face(), "\x84\xF9", P, Y, S);
    // The first dieresis belongs to the letter and costs no room, while the second stands in the
    // text and takes a cell of its own. In the small face that is 100 + 2 * 10 = 120.
    EXPECT_EQ(afterAccent.pen, P + 2 * (GetParam().advance + S));
}

// The pen is 16 bits wide and wraps round: a spacing of a whole number of 65536 draws as no
// spacing at all, even at the ends of int, and the marks land where they do without spacing.
TEST_P(Accents, SpacingsThatWrapToZeroDrawAsNoSpacing) {
    // A plain letter followed by four composed ones: a dieresis, the shifted dieresis of ï, the
    // overlap of æ and the stroke of ø.
    const ShortText text = "a\x84\x8B\x91\x9B";
    const GlyphResult plain = DrawTextAlone(Face(), text, P, Y, 0);
    // The values are 1, -32768 and -32767 times 65536. The low 16 bits of each are zero, so the
    // pen moves as it does with spacing 0.
    for (const int spacing : {65536, std::numeric_limits<int>::min(), -65536 * 32767}) {
        SCOPED_TRACE(spacing);
        const GlyphResult drawn = DrawTextAlone(Face(), text, P, Y, spacing);
        EXPECT_EQ(drawn.ink, plain.ink);
        EXPECT_EQ(drawn.pen, plain.pen);
    }
}

// In each row the start of the dieresis over ï is 1 less the face's dotlessIMarkShift: shifts of
// 3, 4 and 8 give -2, -3 and -7. A change to a face's accent constants has to be carried over to
// these numbers.
INSTANTIATE_TEST_SUITE_P(EveryFace, Accents,
                         testing::Values(AccentCase{"Small", &RunFaceSmall, 7, 3, -2, 4, 11},
                                         AccentCase{"Medium", &RunFaceMedium, 10, 4, -3, 6, 16},
                                         AccentCase{"Large", &RunFaceLarge, 25, 10, -7, 15, 40}),
                         [](const testing::TestParamInfo<AccentCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RunTextSmall, OWithStrokeHasItsBarsAboveTheRightAndBelowTheLeft) {
    const GlyphResult drawn = DrawTextAlone(RunFaceSmall, "\x9B", 100, 200, 2);
    const InkSet o = InkOfGlyphs({{RunFaceSmall.glyphMap['o'], 100}}, 200);
    // What is left once the ink of a plain o is taken away. No bar pixel is lost by this, because
    // the bars lie above and below the rows of the o.
    InkSet bars;
    for (const InkPoint& point : drawn.ink) {
        if (o.count(point) == 0) {
            bars.insert(point);
        }
    }
    // Rows 2 to 15 of the cell: the bars, and the o's ten rows between them.
    std::vector<const char*> barRows = {"....XXX", "....XXX"};
    // These blank rows stand for rows 4 to 13 of the cell, where the o itself lies.
    barRows.insert(barRows.end(), 10, "");
    barRows.insert(barRows.end(), {"XXX", "XXX"});
    // Placed at 202 because the upper bar starts in row 2 of a cell drawn at 200.
    EXPECT_EQ(bars, InkOfRows(barRows, 100, 202));
    EXPECT_EQ(BoxOf(o).top, 204);
    EXPECT_EQ(BoxOf(o).bottom, 213);
    EXPECT_EQ(drawn.pen, 100 + 7 + 2);
}

TEST(RunTextSmall, AeInksElevenColumnsOfTheBody) {
    const InkBox box = BoxOf(DrawTextAlone(RunFaceSmall, "\x91", 100, 200, 2).ink);
    // Two letters of 7 columns that share 3: 7 + 7 - 3 = 11.
    EXPECT_EQ(box.right - box.left + 1, 11);
    EXPECT_EQ(box.top, 204);
    EXPECT_EQ(box.bottom, 213);
}

struct LabelCase {
    const char* name;
    const RunFace* face;
    ShortText text;
    int x, y, spacing;
    // The edges are inclusive: the box of "Pointage" from 562 to 625 is 64 columns wide.
    InkBox ink;
    int pen;
};

void PrintTo(const LabelCase& test, std::ostream* out) {
    *out << test.name;
}

class GameLabels : public testing::TestWithParam<LabelCase> {};

// Checks whole words, where an error in a single advance adds up along the text. "Pointage" has
// cells of 50 columns and eight spacings of 2, so the pen ends at 562 + 66 = 628.
TEST_P(GameLabels, FillTheirInkBoxAndEndThePenWhereTheLayoutWants) {
    const LabelCase& test = GetParam();
    const GlyphResult drawn = DrawTextAlone(*test.face, test.text, test.x, test.y, test.spacing);
    const InkBox box = BoxOf(drawn.ink);
    EXPECT_EQ(box.left, test.ink.left);
    EXPECT_EQ(box.right, test.ink.right);
    EXPECT_EQ(box.top, test.ink.top);
    EXPECT_EQ(box.bottom, test.ink.bottom);
    EXPECT_EQ(drawn.pen, test.pen);
}

INSTANTIATE_TEST_SUITE_P(
    PanelLabels, GameLabels,
    testing::Values(
        LabelCase{"Pointage", &RunFaceSmall, "Pointage", 562, 399, 2, {562, 399, 625, 415}, 628},
        // The colon's ink reaches its last column, so the pen stops one column and the spacing on.
        LabelCase{"Lettres", &RunFaceMedium, "Lettres:", 250, 405, 4, {250, 405, 347, 424}, 352}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST(RunTextMedium, EveryDigitAdvancesTwelveWithSpacingTwoTheOneIncluded) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        SCOPED_TRACE(testing::Message() << "digit " << digit);
        // Cell 10 plus spacing 2 gives 578 + 12 = 590. Numbers with the same count of digits
        // therefore take the same width.
        EXPECT_EQ(DrawTextAlone(RunFaceMedium, std::string(1, digit), 578, 424, 2).pen, 590);
    }
    const GlyphResult ones = DrawTextAlone(RunFaceMedium, "111", 578, 424, 2);
    EXPECT_EQ(ones.pen, 578 + 36);
    // The 1 leaves two columns blank on its left, so its ink starts at 580 although its cell
    // starts at 578.
    EXPECT_EQ(BoxOf(ones.ink).left, 580);
}

TEST(RunText, CodesWithoutAGlyphDrawNothingAndAdvanceABlankCell) {
    const struct {
        const RunFace* face;
        int advance;
    } faces[] = {{&RunFaceSmall, 7}, {&RunFaceMedium, 10}, {&RunFaceLarge, 25}};
    for (const auto& face : faces) {
        // Code 0 is in the list because a text carries its own length; a zero byte is a character
        // like the others and does not end it.
        for (const unsigned char code : {0x20, 0x82, 0x8A, 0x85, 0x87, 0x90, 0x00, 0x5C}) {
            SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << int{code});
            const GlyphResult drawn =
                DrawTextAlone(*face.face, ShortText(1, char(code)), 50, 50, 4);
            EXPECT_TRUE(drawn.ink.empty());
            // The advance is the width of the face's default glyph, with the spacing added as for
            // a drawn letter.
            EXPECT_EQ(drawn.pen, 50 + face.advance + 4);
        }
    }
}

TEST(RunText, EmptyTextDrawsNothingAndLeavesThePen) {
    const GlyphResult drawn = DrawTextAlone(RunFaceLarge, "", 50, 50, 4);
    EXPECT_TRUE(drawn.ink.empty());
    // Spacing is added after a character, so a text without characters adds none.
    EXPECT_EQ(drawn.pen, 50);
}

TEST(RunText, CallersTextIsUnchangedAndDrawsTheSameTwice) {
    // The literal is split after \x8B because the f that follows is a hexadecimal digit and would
    // be read as part of the escape.
    const ShortText original = "Na\x8B"
                               "f \x91 \x84\x9B\x86";
    ShortText text = original;
    DrawRunTextMedium(text, 10, 10, 4, 2);
    const InkSet first = ScreenInk();
    EXPECT_EQ(text, original);
    // Without this the ink of the first draw would still be there and hide anything the second one
    // failed to draw.
    ClearScreenForTest();
    DrawRunTextMedium(text, 10, 10, 4, 2);
    EXPECT_EQ(ScreenInk(), first);
}

TEST(RunText, PublicProceduresDrawTheirFaceInTheGivenColour) {
    const struct {
        // The four numbers are x, y, colour and spacing in that order. All are plain ints, so a
        // swapped pair would still compile.
        void (*draw)(ShortText, int, int, int, int);
        const RunFace* face;
    } procedures[] = {{DrawRunTextSmall, &RunFaceSmall},
                      {DrawRunTextMedium, &RunFaceMedium},
                      {DrawRunTextLarge, &RunFaceLarge}};
    for (const auto& procedure : procedures) {
        ClearScreenForTest();
        procedure.draw("Le Vorne", 20, 30, 6, 3);
        // A copy is needed, since the comparison at the end clears the screen and draws the text
        // again.
        const InkSet ink = ScreenInk();
        for (const InkPoint& point : ink) {
            // Pixels are stored row by row, one entry each. The check stops at the first wrong
            // colour instead of reporting every pixel of the text.
            ASSERT_EQ(ScreenPixels()[point.second * ScreenWidth + point.first], 6);
        }
        // The reference is drawn in colour 4, so this compares positions only. It also catches a
        // procedure that drew nothing, which the loop above would let through.
        EXPECT_EQ(ink, DrawTextAlone(*procedure.face, "Le Vorne", 20, 30, 3).ink);
    }
}

} // namespace
