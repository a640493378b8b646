// The three run-length faces: every glyph against its header and rows, the shape of their letters,
// the glyph strings fixed to the byte, and the tables against their drawings.
#include "fonts/run_text_internal.h"
#include "tests/screen_ink.h"
#include "tools/run_face_maker.h"
#include "tools/run_face_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks three run-length faces against design tables typed in by hand, against pixels read back
// from the screen, and against what the generator makes of the drawings. EveryFace runs its tests
// once for each entry of Faces. Most of them take a glyph from the face's glyphMap, draw it at
// (Left, Top) and subtract that origin to get rows and columns of the cell. BySize picks the part
// of a design table that belongs to the face under test. The screen is shared state, so it has to
// be cleared before a glyph is drawn for measuring.
struct FaceCase {
    const char* name;
    const RunFace* face;
    RunFaceSize size;
    // Header of the blank cell used for a code without a glyph. "AAG" has last column 6, so such a
    // code takes 7 columns.
    const char* defaultGlyph;
    // aeOverlap is the number of columns the e of æ shares with its a: in the small face the e
    // starts 7 - 3 = 4 columns after the a.
    int dotlessIMarkShift, aeOverlap;
    // Stroke weights in pixels: stem is the width of an upright, bar the height of a horizontal,
    // counter the blank between two uprights. The small H is 3 + 1 + 3 = 7 columns wide.
    int stem, bar, counter;
    int capitalRows;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside FaceCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const FaceCase& test, std::ostream* out) {
    *out << test.name;
}

const FaceCase Faces[] = {
    {"Small", &RunFaceSmall, SmallRunFace, "AAG", 3, 3, 3, 1, 1, 14},
    {"Medium", &RunFaceMedium, MediumRunFace, "AAJ", 4, 4, 4, 2, 2, 20},
    {"Large", &RunFaceLarge, LargeRunFace, "APY", 8, 10, 10, 5, 5, 50},
};

class EveryFace : public testing::TestWithParam<FaceCase> {
  protected:
    const RunFace& Face() const { return *GetParam().face; }
    // The glyph of code drawn alone with its cell at (Left, Top), as rows of 'X' and '.'.
    std::vector<std::string> Rows(unsigned char code) const {
        // Ink left by an earlier glyph would otherwise be counted as part of this one.
        ClearScreenForTest();
        // The map entry is passed on as it is, so code must be one that has a glyph. Spacing 0
        // will do because the returned pen is dropped.
        DrawRunGlyph(Face().glyphMap[code], Left, Top, 15, 0);
        // The grid has to hold the largest cell, since the writes below are not range checked: the
        // large W is 40 columns wide and the large j reaches row 59.
        std::vector<std::string> rows(70, std::string(45, '.'));
        for (const InkPoint& point : ScreenInk()) {
            rows[point.second - Top][point.first - Left] = 'X';
        }
        return rows;
    }
    static constexpr int Left = 100;
    static constexpr int Top = 100;
};

// The letter A stands for 0, so "AAG" reads as 0, 0, 6. Positions 0, 1 and 2 are the first column,
// the top row and the last column; the runs start at position 3.
int HeaderValue(const char* glyph, int position) {
    return static_cast<unsigned char>(glyph[position]) - 0x41;
}

TEST_P(EveryFace, HasTheBlankDefaultAndTheConstantsOfItsAccents) {
    // Compares the characters, not the pointers, so it does not matter where the face keeps its
    // string.
    EXPECT_STREQ(Face().defaultGlyph, GetParam().defaultGlyph);
    EXPECT_EQ(Face().dotlessIMarkShift, GetParam().dotlessIMarkShift);
    EXPECT_EQ(Face().aeOverlap, GetParam().aeOverlap);
}

// The header values and the filled rows of every glyph, by face, written here as the faces
// were designed rather than read from the rules the generator follows.
struct DesignHeader {
    // Codes that share these header values, one byte each. The loops stop at the terminating zero,
    // so code 0 cannot be listed.
    const char* codes;
    int small[3], medium[3], large[3]; // first column, top row, last column
};

// A cell is one column wider than its last column: the small i ends in column 2 and is 3 wide. The
// entry that starts with a is split after \x91 because the c that follows is a hexadecimal digit
// and would be read as part of the escape.
const DesignHeader DesignHeaders[] = {
    {"iI", {0, 0, 2}, {0, 0, 3}, {0, 0, 9}},
    {"\x8B", {0, 0, 2}, {0, 0, 3}, {0, 15, 9}},
    {"l()", {0, 0, 3}, {0, 0, 5}, {0, 0, 14}},
    {"fj", {0, 0, 4}, {0, 0, 5}, {0, 0, 14}},
    {"J", {0, 0, 4}, {0, 0, 7}, {0, 0, 19}},
    {"'", {1, 0, 4}, {2, 0, 5}, {5, 0, 14}},
    {"!", {2, 0, 4}, {2, 0, 5}, {5, 0, 14}},
    {"\xF8", {2, 0, 4}, {4, 0, 7}, {5, 0, 19}},
    {"t", {0, 3, 4}, {0, 4, 7}, {0, 10, 19}},
    {";", {1, 4, 4}, {2, 6, 5}, {5, 15, 14}},
    {":", {2, 4, 4}, {2, 6, 5}, {5, 15, 14}},
    {",", {1, 11, 4}, {2, 16, 5}, {5, 40, 14}},
    {".", {2, 11, 4}, {2, 16, 5}, {5, 40, 14}},
    {"EFL", {0, 0, 5}, {0, 0, 7}, {0, 0, 19}},
    {"z", {0, 4, 5}, {0, 6, 7}, {0, 15, 19}},
    {"bdhkABCDGHKNOPRSUVXZ?$\xE1\xF9", {0, 0, 6}, {0, 0, 9}, {0, 0, 24}},
    {"TY", {0, 0, 6}, {0, 0, 11}, {0, 0, 29}},
    {"023456789", {0, 2, 6}, {0, 4, 9}, {0, 10, 24}},
    {"\xDD", {0, 2, 6}, {0, 3, 9}, {0, 7, 24}},
    {"1", {1, 2, 6}, {2, 4, 9}, {5, 10, 24}},
    {"a\x84\x86\x91"
     "ce\x89\xBDgno\x94\x9Bpqrsu\x81vxy",
     {0, 4, 6},
     {0, 6, 9},
     {0, 15, 24}},
    {"~", {0, 5, 6}, {0, 6, 9}, {0, 15, 24}},
    {"*", {0, 6, 6}, {0, 8, 9}, {0, 20, 24}},
    {"-", {0, 9, 6}, {0, 12, 9}, {0, 30, 24}},
    {"Q/%", {0, 0, 7}, {0, 0, 11}, {0, 0, 29}},
    {"\"", {0, 0, 7}, {0, 0, 9}, {0, 0, 24}},
    {"M", {0, 0, 8}, {0, 0, 13}, {0, 0, 34}},
    {"+", {0, 6, 8}, {0, 8, 11}, {0, 20, 29}},
    {"@", {0, 2, 9}, {0, 4, 13}, {0, 10, 34}},
    {"W", {0, 0, 10}, {0, 0, 15}, {0, 0, 39}},
    {"mw", {0, 4, 10}, {0, 6, 15}, {0, 15, 39}},
};

// Both rows are counted from the top of the cell and are inclusive. The same type also holds
// ranges that must be blank.
struct DesignRows {
    const char* codes;
    int small[2], medium[2], large[2]; // first and last row with ink
};

// One code for each of the 85 glyphs. Accented letters are left out because their map entries are
// the glyphs of their base letters, which are listed.
const DesignRows DesignInkRows[] = {
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZbdfhikl!?/%$()", {0, 13}, {0, 19}, {0, 49}},
    {"j\xE1", {0, 16}, {0, 23}, {0, 59}},
    {"0123456789", {2, 13}, {4, 19}, {10, 49}},
    {"t", {3, 13}, {4, 19}, {10, 49}},
    {"acemnorsuvwxz\x8B:", {4, 13}, {6, 19}, {15, 49}},
    {"gpqy", {4, 16}, {6, 23}, {15, 59}},
    {";", {4, 14}, {6, 21}, {15, 54}},
    {".", {11, 13}, {16, 19}, {40, 49}},
    {",", {11, 14}, {16, 21}, {40, 54}},
    {"-", {9, 9}, {12, 13}, {30, 34}},
    {"+*", {6, 12}, {8, 17}, {20, 44}},
    {"~", {5, 6}, {6, 9}, {15, 24}},
    {"@", {2, 11}, {4, 17}, {10, 44}},
    {"\"'", {0, 3}, {0, 5}, {0, 14}},
    {"\xF9", {0, 2}, {0, 3}, {0, 9}},
    {"\xF8", {0, 2}, {0, 4}, {0, 10}},
    {"\xDD", {2, 15}, {3, 22}, {7, 57}},
};

// Rows left blank between a glyph's first and last rows of ink: the stroke mark's two bars.
const DesignRows DesignGaps[] = {
    {"\xDD", {4, 13}, {6, 19}, {15, 49}},
};

// The array lengths are part of the parameter types, so header triples and row pairs each find
// their own overload. The result points into the caller's table and lives as long as that does.
const int* BySize(const int (&small)[3], const int (&medium)[3], const int (&large)[3],
                  RunFaceSize size) {
    // A size that is neither small nor medium is taken as large, so a fourth size would need a
    // branch of its own here and in the other overload.
    return size == SmallRunFace ? small : size == MediumRunFace ? medium : large;
}

const int* BySize(const int (&small)[2], const int (&medium)[2], const int (&large)[2],
                  RunFaceSize size) {
    return size == SmallRunFace ? small : size == MediumRunFace ? medium : large;
}

TEST_P(EveryFace, MapsTheNinetyThreeCodesToTheirEightyFiveGlyphs) {
    std::vector<bool> designed(256, false);
    for (const DesignHeader& design : DesignHeaders) {
        for (const char* c = design.codes; *c != '\0'; ++c) {
            // Codes above 0x7F are negative where char is signed; the cast keeps the index between
            // 0 and 255.
            designed[static_cast<unsigned char>(*c)] = true;
        }
    }
    // The letters drawn with their base letter's glyph, a mark added when they are drawn.
    for (const std::string group : {"a\x84\x86\x91", "e\x89\xBD", "o\x94\x9B", "u\x81"}) {
        // Going through a std::string leaves out the terminating zero, which a loop over the
        // literal itself would visit as a code.
        for (const char code : group) {
            // Compares pointers: the accented code must share the very string of its base letter,
            // not an equal copy. The count of distinct glyphs below depends on it, as 93 codes
            // less these 8 sharers make 85.
            EXPECT_EQ(Face().glyphMap[static_cast<unsigned char>(code)],
                      Face().glyphMap[static_cast<unsigned char>(group[0])])
                << "code " << int{static_cast<unsigned char>(code)};
        }
    }
    std::set<const char*> glyphs;
    int codes = 0;
    for (int code = 0; code < 256; ++code) {
        // Fails both ways: for a designed code without a glyph and for a glyph that the design
        // does not list.
        EXPECT_EQ(Face().glyphMap[code] != nullptr, designed[code]) << "code " << code;
        if (Face().glyphMap[code] != nullptr) {
            ++codes;
            glyphs.insert(Face().glyphMap[code]);
        }
    }
    EXPECT_EQ(codes, 93);
    EXPECT_EQ(glyphs.size(), 85u);
}

// Each glyph advances by its cell and the spacing, and its ink fills its columns from the first
// to the last, but for the 1, which leaves its right blank.
TEST_P(EveryFace, HeadersAndInkRowsAreThoseOfTheDesign) {
    const RunFaceSize size = GetParam().size;
    int codes = 0;
    for (const DesignHeader& design : DesignHeaders) {
        const int* header = BySize(design.small, design.medium, design.large, size);
        for (const char* c = design.codes; *c != '\0'; ++c) {
            const auto code = static_cast<unsigned char>(*c);
            SCOPED_TRACE(testing::Message() << "code " << int{code});
            const char* glyph = Face().glyphMap[code];
            // Stops here on a missing glyph, because the lines below read its characters.
            ASSERT_NE(glyph, nullptr);
            EXPECT_EQ(HeaderValue(glyph, 0), header[0]);
            EXPECT_EQ(HeaderValue(glyph, 1), header[1]);
            EXPECT_EQ(HeaderValue(glyph, 2), header[2]);
            // The whole string has to fit in a ShortText, header included.
            EXPECT_LE(std::string(glyph).size(), ShortTextMax);
            ClearScreenForTest();
            // The pen moves by the full cell plus the spacing of 2. For the small i that is 100 +
            // 2 + 1 + 2 = 105.
            EXPECT_EQ(DrawRunGlyph(glyph, Left, Top, 15, 2), Left + header[2] + 1 + 2);
            const InkBox box = BoxOf(ScreenInk());
            EXPECT_EQ(box.left - Left, header[0]);
            // The 1 has the same cell as the other digits but stops short of its last column, so
            // its blank right side is checked instead.
            if (code == '1') {
                EXPECT_LT(box.right - Left, header[2]);
            } else {
                EXPECT_EQ(box.right - Left, header[2]);
            }
            ++codes;
        }
    }
    // Catches a code dropped from the table or listed twice, which the loop alone would pass over.
    EXPECT_EQ(codes, 93);
    for (const DesignRows& design : DesignInkRows) {
        const int* rows = BySize(design.small, design.medium, design.large, size);
        for (const char* c = design.codes; *c != '\0'; ++c) {
            const auto code = static_cast<unsigned char>(*c);
            SCOPED_TRACE(testing::Message() << "code " << int{code});
            ClearScreenForTest();
            DrawRunGlyph(Face().glyphMap[code], Left, Top, 15, 0);
            const InkBox box = BoxOf(ScreenInk());
            EXPECT_EQ(box.top - Top, rows[0]);
            EXPECT_EQ(box.bottom - Top, rows[1]);
        }
    }
    for (const DesignRows& design : DesignGaps) {
        const int* rows = BySize(design.small, design.medium, design.large, size);
        const auto code = static_cast<unsigned char>(design.codes[0]);
        ClearScreenForTest();
        DrawRunGlyph(Face().glyphMap[code], Left, Top, 15, 0);
        for (const InkPoint& point : ScreenInk()) {
            // In the small face the stroke's ink lies in rows 2 to 3 and 14 to 15, which leaves
            // rows 4 to 13 clear for the ten rows of the o.
            EXPECT_FALSE(point.second - Top >= rows[0] && point.second - Top <= rows[1])
                << "code " << int{code} << ": ink in row " << point.second - Top;
        }
    }
}

// Runs of ink and blank along one row of a glyph: widths from its first ink on.
std::vector<int> RunsAlong(const std::string& row) {
    // Widths alternate between ink and blank, starting and ending with ink: "..XXX.XXX." gives 3,
    // 1, 3. The row must contain ink, or there is no first position to start from.
    std::vector<int> runs;
    const std::size_t first = row.find('X');
    const std::size_t last = row.find_last_of('X');
    // There is no step in the header because i jumps to the end of the run just measured. That run
    // is at least one pixel long, so the loop moves on.
    for (std::size_t i = first; i <= last;) {
        std::size_t end = i;
        while (end <= last && row[end] == row[i]) {
            ++end;
        }
        runs.push_back(static_cast<int>(end - i));
        i = end;
    }
    return runs;
}

TEST_P(EveryFace, StemsBarsAndCountersHaveTheWeightOfTheFace) {
    const int stem = GetParam().stem;
    const int counter = GetParam().counter;
    // Row 7, 10 or 25, which lies inside the capitals and inside the lower-case bodies that start
    // at rows 4, 6 and 15. The bar of the H must not cross it, or its two stems would merge into
    // one run.
    const int middle = GetParam().capitalRows / 2;
    for (const unsigned char letter : {'H', 'O', 'U', 'n', 'o', 'u'}) {
        SCOPED_TRACE(testing::Message() << letter);
        EXPECT_EQ(RunsAlong(Rows(letter)[middle]), (std::vector<int>{stem, counter, stem}));
    }
    EXPECT_EQ(RunsAlong(Rows('I')[middle]), std::vector<int>{stem});
    EXPECT_EQ(RunsAlong(Rows('m')[middle]), (std::vector<int>{stem, counter, stem, counter, stem}));
    int hyphenRows = 0;
    int topBarOfE = 0;
    const std::vector<std::string> hyphen = Rows('-');
    const std::vector<std::string> e = Rows('E');
    for (int row = 0; row < static_cast<int>(hyphen.size()); ++row) {
        // The comparison adds 1 for a row with ink and 0 for a blank one.
        hyphenRows += hyphen[row].find('X') != std::string::npos;
    }
    // The bar joins the stem in a single run wider than the stem. The first row where only the
    // stem is left ends the count, so the count is the thickness of the bar.
    while (RunsAlong(e[topBarOfE]).front() > stem) {
        ++topBarOfE;
    }
    EXPECT_EQ(hyphenRows, GetParam().bar);
    EXPECT_EQ(topBarOfE, GetParam().bar);
}

TEST_P(EveryFace, BowlsLoseTheirOuterCornerPixelAndStemsKeepTheirCorners) {
    // The top row of each bowl: the cap line, or the lower-case body for the b.
    const struct {
        unsigned char letter;
        int bowlTop;
        // True where a stem forms the left side of the letter, so column 0 of the bowl's top row
        // stays inked.
        bool squareLeft;
    } bowls[] = {{'D', 0, true},
                 {'P', 0, true},
                 {'O', 0, false},
                 {'b', HeaderValue(Face().glyphMap['a'], 1), true}};
    for (const auto& bowl : bowls) {
        SCOPED_TRACE(testing::Message() << bowl.letter);
        const std::vector<std::string> rows = Rows(bowl.letter);
        const int right = HeaderValue(Face().glyphMap[bowl.letter], 2);
        // Together these three lines pin the corner to a single missing pixel: its neighbour on
        // the left and the one below it are both inked.
        EXPECT_EQ(rows[bowl.bowlTop][right], '.');
        EXPECT_EQ(rows[bowl.bowlTop][right - 1], 'X');
        EXPECT_EQ(rows[bowl.bowlTop + 1][right], 'X');
        EXPECT_EQ(rows[bowl.bowlTop][0], bowl.squareLeft ? 'X' : '.');
    }
    const std::vector<std::string> o = Rows('O');
    const int bottom = GetParam().capitalRows - 1;
    const int right = HeaderValue(Face().glyphMap['O'], 2);
    EXPECT_EQ(o[bottom][0], '.');
    EXPECT_EQ(o[bottom][right], '.');
    EXPECT_EQ(o[bottom - 1][0], 'X');
    EXPECT_EQ(o[bottom][1], 'X');
}

TEST_P(EveryFace, TopOfTheANarrowsOnBothSides) {
    // Pixels left out at each end of the A's rows, from row 0 down.
    const std::vector<int> steps[] = {{1, 0}, {2, 1, 0}, {4, 3, 2, 1, 0}};
    const std::vector<std::string> rows = Rows('A');
    const int right = HeaderValue(Face().glyphMap['A'], 2);
    // The size itself is the index, so the rows of steps must follow the order of the RunFaceSize
    // values.
    const std::vector<int>& wanted = steps[GetParam().size];
    for (int row = 0; row < static_cast<int>(wanted.size()); ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        // For the small A, row 0 is ".XXXXX.": its ink starts in column 1 and ends in column 6 - 1
        // = 5. Row 1 already fills both edges.
        EXPECT_EQ(static_cast<int>(rows[row].find('X')), wanted[row]);
        EXPECT_EQ(static_cast<int>(rows[row].find_last_of('X')), right - wanted[row]);
    }
}

TEST_P(EveryFace, MarksSitAboveTheLowerCaseBody) {
    const int bodyTop = HeaderValue(Face().glyphMap['a'], 1);
    // The stroke mark 0xDD is not listed because it reaches below the body by design.
    for (const unsigned char mark : {0xF9, 0xF8}) {
        ClearScreenForTest();
        DrawRunGlyph(Face().glyphMap[mark], Left, Top, 15, 0);
        // Asks for at least one blank row between mark and body. The small dieresis ends in row 2
        // and the body starts in row 4, so row 3 stays clear.
        EXPECT_LT(BoxOf(ScreenInk()).bottom - Top, bodyTop - 1) << "mark " << int{mark};
    }
}

TEST_P(EveryFace, TableIsWhatTheGeneratorMakesOfTheDrawings) {
    std::vector<std::string> texts;
    std::vector<MadeRunGlyph> glyphs;
    std::string error;
    ASSERT_TRUE(ReadRunFaceSources(LEVORNE_SOURCE_DIR, GetParam().size, texts, error)) << error;
    ASSERT_TRUE(MakeRunFace(GetParam().size, texts, glyphs, error)) << error;
    // If the table cannot be opened, the text read from it stays empty and the comparison below
    // fails.
    std::ifstream committed(std::string(LEVORNE_SOURCE_DIR) + "/" +
                            RunFaceTablePath(GetParam().size));
    std::ostringstream text;
    text << committed.rdbuf();
    EXPECT_EQ(text.str(), RunFaceTableText(GetParam().size, glyphs))
        << "run make_run_faces and commit its tables";
    // The comparison above covers the table on disk; this one covers the strings compiled into the
    // face. One code per glyph is enough here, since the map test checks the codes that share a
    // glyph.
    for (const MadeRunGlyph& glyph : glyphs) {
        EXPECT_STREQ(Face().glyphMap[glyph.rule->codes.front()], glyph.glyph.c_str())
            << glyph.rule->name;
    }
}

INSTANTIATE_TEST_SUITE_P(RunFaces, EveryFace, testing::ValuesIn(Faces),
                         [](const testing::TestParamInfo<FaceCase>& info) {
                             // The name becomes the last part of the test's name, so it must be
                             // unique in the suite and hold no spaces or punctuation.
                             return std::string(info.param.name);
                         });

TEST(RunFaceGlyphs, QuotedStringsAreExact) {
    // The runs fill a cell of 10 columns: 3 * 32 + 4 = 100 pixels of dot, 32 + 18 = 50 blank, then
    // 10 * 32 + 30 = 350 of stem. That is 10, 5 and 35 rows, 50 in all.
    const std::string largeI = std::string("AAJ") + "```D" + "\x80r" + std::string(10, '`') + "^";
    const struct {
        const RunFace* face;
        unsigned char code;
        std::string glyph;
    } quoted[] = {
        {&RunFaceSmall, 'i', "AACIc^"},      {&RunFaceSmall, 0x8B, "AACic^"},
        {&RunFaceSmall, 0xF9, "AAGCaFaFaC"}, {&RunFaceSmall, 0xF8, "CAEaAaAaAaA"},
        {&RunFaceSmall, '.', "CLEI"},        {&RunFaceSmall, 'a', "AEGaEeCdCaIaFaFaFaFaCaF"},
        {&RunFaceMedium, '-', "AMJT"},       {&RunFaceLarge, 'i', largeI},
    };
    for (const auto& glyph : quoted) {
        // One side is a std::string, so the characters are compared and not the addresses.
        EXPECT_EQ(glyph.face->glyphMap[glyph.code], glyph.glyph) << "code " << int{glyph.code};
    }
}

TEST(RunFaceGlyphs, SmallCapitalAHasItsRoundedTopAndItsBar) {
    ClearScreenForTest();
    DrawRunGlyph(RunFaceSmall.glyphMap['A'], 10, 10, 15, 0);
    std::vector<const char*> rows = {".XXXXX.", "XXX.XXX", "XXX.XXX", "XXX.XXX", "XXXXXXX"};
    // Nine more rows bring the letter to 14, the height of a small capital, with its bar in row 4.
    rows.insert(rows.end(), 9, "XXX.XXX");
    // The sets must be equal, so a stray pixel fails the test just as a missing one does.
    EXPECT_EQ(ScreenInk(), InkOfRows(rows, 10, 10));
}

} // namespace
