// The run-length encoder and the generator of the face tables: what they make, and what they
// refuse.
#include "tests/scripted_run.h"
#include "tools/glyph_art.h"
#include "tools/run_face_maker.h"
#include "tools/run_glyph_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A string to compare, so a refused drawing fails the test at EXPECT_TRUE and still returns here.
// ASSERT_TRUE cannot stand in a function that returns a value.
std::string Encoded(const RunGlyphDrawing& drawing) {
    std::string glyph;
    std::string error;
    EXPECT_TRUE(EncodeRunGlyph(drawing, glyph, error)) << error;
    return glyph;
}

TEST(RunGlyphEncoder, MakesTheSmallLetterAFromItsDrawing) {
    const RunGlyphDrawing a{0,
                            4,
                            6,
                            {".XXXXX.", "....XXX", "....XXX", ".XXXXXX", "XXX.XXX", "XXX.XXX",
                             "XXX.XXX", "XXX.XXX", "XXX.XXX", ".XXXXXX"}};
    // The first three letters are the header, counted from 'A' as 0: A, E, G for 0, 4, 6. Then
    // come runs, capitals for ink and small letters for blanks, counted from 'A' or 'a' as 1. They
    // go on across row ends: the 'e' is the last blank of the first row and the four that open the
    // second, and the 'I' is six of the fourth row and three of the fifth.
    EXPECT_EQ(Encoded(a), "AEGaEeCdCaIaFaFaFaFaCaF");
    const RunGlyphDrawing decoded = DecodeRunGlyph("AEGaEeCdCaIaFaFaFaFaCaF");
    // The decoder gives the rows back at full width, with the blank that ends the first row.
    EXPECT_EQ(decoded.rows, a.rows);
    EXPECT_EQ(decoded.topRow, 4);
    EXPECT_EQ(decoded.lastColumn, 6);
}

TEST(RunGlyphEncoder, SplitsRunsAtThirtyTwoAndDropsTheBlankAfterTheLastInk) {
    // The last column 69 is 'A' + 69, byte 0x86. Seventy pixels of ink are 32 + 32 + 6: two
    // backquotes ('A' + 31) and an F.
    EXPECT_EQ(Encoded({0, 0, 69, {std::string(70, 'X')}}), std::string("AA\x86") + "``F");
    // An exact multiple of 32 leaves no empty run behind it.
    EXPECT_EQ(Encoded({0, 0, 63, {std::string(64, 'X')}}), std::string("AA\x80") + "``");
    // Blanks split the same way: 40 are 32 ('a' + 31, byte 0x80) and 8 (h), then one pixel of ink.
    EXPECT_EQ(Encoded({0, 0, 40, {std::string(40, '.') + "X"}}), std::string("AAi") + "\x80hA");
    // Seven blanks follow the only ink, and none is written: the last column in the header still
    // gives the width.
    EXPECT_EQ(Encoded({0, 0, 3, {"X...", "...."}}), "AADA");
    // Without ink only the header is left. The rows are 3 wide because columns 2 to 4 are.
    EXPECT_EQ(Encoded({2, 11, 4, {"...", "..."}}), "CLE");
}

TEST(RunGlyphEncoder, KeepsABlankMarkedApartInASkipRunOfItsOwn) {
    // Nine marked blanks are the 'i' and the three plain ones the 'c'. They stay two runs though
    // nothing but the mark parts them.
    EXPECT_EQ(Encoded({0, 0, 2, {",,,", ",,,", ",,,", "...", "XXX"}}), "AACicC");
    // The same picture without the mark: the twelve blanks join in one run, 'l'.
    EXPECT_EQ(Encoded({0, 0, 2, {"...", "...", "...", "...", "XXX"}}), "AAClC");
}

TEST(RunGlyphEncoder, RefusesWhatNoGlyphStringCanHold) {
    std::string glyph;
    std::string error;
    // A top row of 200 would be 'A' + 200 = 265, more than a byte holds.
    EXPECT_FALSE(EncodeRunGlyph({0, 200, 2, {"XXX"}}, glyph, error));
    // The first column, 3, lies past the last, 2.
    EXPECT_FALSE(EncodeRunGlyph({3, 0, 2, {"XXX"}}, glyph, error));
    // The second row is narrower than the first.
    EXPECT_FALSE(EncodeRunGlyph({0, 0, 2, {"XXX", "XX"}}, glyph, error));
    // Rows one pixel wide, blank and ink by turns: one run per row, up to the last ink.
    const auto turns = [](int rows) {
        RunGlyphDrawing drawing{0, 0, 0, {}};
        for (int row = 0; row < rows; ++row) {
            drawing.rows.push_back(row % 2 == 0 ? "." : "X");
        }
        return drawing;
    };
    // 252 runs and the 3 header bytes make 255, the longest string allowed. A 253rd row would be a
    // blank after the last ink and add nothing, so the next length to try is 254 rows, which make
    // 257 bytes.
    ASSERT_TRUE(EncodeRunGlyph(turns(252), glyph, error)) << error;
    EXPECT_EQ(glyph.size(), 255u);
    EXPECT_FALSE(EncodeRunGlyph(turns(254), glyph, error));
    EXPECT_NE(error.find("over 255"), std::string::npos) << error;
}

TEST(GlyphArtMarks, OnlyTheMarksAskedForJoinXAndDot) {
    const std::string text = "glyph 0x8B\nheader 0 0 2\n,,,\nXXX\nend\n";
    std::vector<GlyphArt> glyphs;
    std::string error;
    EXPECT_FALSE(ReadGlyphArt(text, glyphs, error));
    // The first row of commas is the third line of the text, after the glyph and header lines.
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    // Emptied so that the count below is of this read's glyphs alone.
    glyphs.clear();
    ASSERT_TRUE(ReadGlyphArtWithMarks(text, ",", glyphs, error)) << error;
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0].rows, (std::vector<std::string>{",,,", "XXX"}));
    // The marks given are the whole list beyond X and dot: allowing "o" does not let the comma in.
    EXPECT_FALSE(ReadGlyphArtWithMarks(text, "o", glyphs, error));
}

// A face's drawings with one glyph's block (from "glyph CODE" to its "end") replaced.
std::vector<std::string> DrawingsWith(RunFaceSize face, std::size_t file, const std::string& glyph,
                                      const std::string& block) {
    std::vector<std::string> texts;
    std::string error;
    EXPECT_TRUE(ReadRunFaceSources(LEVORNE_SOURCE_DIR, face, texts, error)) << error;
    std::string& text = texts.at(file);
    // The line end is part of the search, so the caller gives the whole glyph line with every code
    // on it: "glyph 0x61" alone would not find "glyph 0x61 0x84 0x86 0x91".
    const std::size_t start = text.find(glyph + "\n");
    const std::size_t end = text.find("end\n", start);
    EXPECT_NE(start, std::string::npos) << glyph;
    if (start != std::string::npos && end != std::string::npos) {
        // The 4 takes in "end" and its line end. An empty block therefore removes the glyph
        // altogether.
        text.replace(start, end + 4 - start, block);
    }
    return texts;
}

// One broken drawing: the block put in place of a glyph's own, and the pieces of text that the
// refusal must hold, in whatever order.
struct RefusalCase {
    const char* name;
    RunFaceSize face;
    // Index into the texts that ReadRunFaceSources gives for the face; at() throws if there is
    // none.
    std::size_t file;
    const char* glyph;
    std::string block;
    std::vector<const char*> said;
};

// Found by GoogleTest through the argument's type, so that a failure shows the case's name and not
// its bytes.
void PrintTo(const RefusalCase& test, std::ostream* out) {
    *out << test.name;
}

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheFileTheGlyphAndTheReasonOnOneLine) {
    const RefusalCase& test = GetParam();
    std::vector<MadeRunGlyph> glyphs;
    std::string error;
    EXPECT_FALSE(MakeRunFace(test.face, DrawingsWith(test.face, test.file, test.glyph, test.block),
                             glyphs, error));
    // Checked apart from the pieces below, which would also be found in a message of several
    // lines.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    for (const char* said : test.said) {
        EXPECT_NE(error.find(said), std::string::npos) << error << "\nshould say: " << said;
    }
}

// The head may already hold rows of its own, to which these are added before the closing "end".
std::string Block(const std::string& head, int rows, const std::string& row) {
    std::string block = head;
    for (int i = 0; i < rows; ++i) {
        block += row + "\n";
    }
    return block + "end\n";
}

// A W of squares in alternate colours: 8 runs to each row of pixels.
std::string CheckerboardW() {
    // Columns 0 to 7 make the eight squares of each row, so the header is right and only the
    // number of runs can be refused.
    std::string block = "glyph 0x57\nheader 0 0 7\n";
    for (int row = 0; row < 10; ++row) {
        block += row % 2 == 0 ? "X.X.X.X.\n" : ".X.X.X.X\n";
    }
    return block + "end\n";
}

// Five rows and no "end": it is a head for Block, which adds the rest.
const std::string SmallA =
    "glyph 0x41\nheader 0 0 6\n.XXXXX.\nXXX.XXX\nXXX.XXX\nXXX.XXX\nXXXXXXX\n";

// Each block breaks one rule and keeps to the others, so that the refusal is the one named. Ink
// rows count from the header's top row: SmallA's 5 rows and 8 more end at row 12, one short of 13,
// and 14 rows from row 2 end at row 15. A header 0 0 2 wants three columns, so "XX" is too narrow,
// while "XX." has the width but no ink in the last column.
INSTANTIATE_TEST_SUITE_P(
    BrokenDrawings, Refusals,
    testing::Values(RefusalCase{"HeaderOffItsTable",
                                SmallRunFace,
                                0,
                                "glyph 0x41",
                                Block("glyph 0x41\nheader 0 0 5\n", 14, "XXX.XX"),
                                {"tools/glyphs/run_small.txt line", "glyph 0x41 (A)",
                                 "header 0 0 5", "wants 0 0 6"}},
                    RefusalCase{"RowMissing",
                                SmallRunFace,
                                0,
                                "glyph 0x41",
                                Block(SmallA, 8, "XXX.XXX"),
                                {"glyph 0x41 (A)", "ink in rows 0 to 12", "wants 0 to 13"}},
                    RefusalCase{"MarkReachingTheBody",
                                SmallRunFace,
                                0,
                                "glyph 0xF9",
                                Block("glyph 0xF9\nheader 0 0 6\n", 4, "XXX.XXX"),
                                {"dieresis mark", "ink in rows 0 to 3", "wants 0 to 2"}},
                    RefusalCase{
                        "InkBetweenTheBarsOfTheStroke",
                        SmallRunFace,
                        0,
                        "glyph 0xDD",
                        Block("glyph 0xDD\nheader 0 2 6\n", 14, "XXX...."),
                        {"stroke mark", "ink in rows 2 to 15", "wants 2 to 3 and 14 to 15"}},
                    RefusalCase{"RowsNarrowerThanTheHeader",
                                SmallRunFace,
                                0,
                                "glyph 0x49",
                                Block("glyph 0x49\nheader 0 0 2\n", 14, "XX"),
                                {"glyph 0x49 (I)", "rows 2 wide"}},
                    RefusalCase{"InkShortOfTheLastColumn",
                                SmallRunFace,
                                0,
                                "glyph 0x49",
                                Block("glyph 0x49\nheader 0 0 2\n", 14, "XX."),
                                {"glyph 0x49 (I)", "from its first column to its last"}},
                    RefusalCase{"OneFillingItsCell",
                                SmallRunFace,
                                0,
                                "glyph 0x31",
                                Block("glyph 0x31\nheader 1 2 6\n", 12, "XXXXXX"),
                                {"glyph 0x31 (1)", "leave its last column blank"}},
                    RefusalCase{"SharedCodeLeftOut",
                                SmallRunFace,
                                0,
                                "glyph 0x61 0x84 0x86 0x91",
                                Block("glyph 0x61 0x84 0x86\nheader 0 4 6\n", 10, "XXX.XXX"),
                                {"glyph 0x61 (a)", "serves the codes 0x61 0x84 0x86 0x91"}},
                    RefusalCase{"CodeWithoutAGlyph",
                                SmallRunFace,
                                0,
                                "glyph 0x41",
                                "glyph 0x23\nheader 0 0 6\nXXXXXXX\nend\n",
                                {"no run-length glyph has the code 0x23"}},
                    RefusalCase{"GlyphDrawnTwice",
                                SmallRunFace,
                                0,
                                "glyph 0x5A",
                                Block("glyph 0x49\nheader 0 0 2\n", 14, "XXX"),
                                {"glyph 0x49 (I)", "drawn twice"}},
                    RefusalCase{"MarkThePixelArtDoesNotKnow",
                                SmallRunFace,
                                0,
                                "glyph 0x49",
                                Block("glyph 0x49\nheader 0 0 2\n", 14, "XXo"),
                                {"tools/glyphs/run_small.txt line", "unexpected: XXo"}},
                    RefusalCase{"RoundedSquareWithoutAnOuterCorner",
                                MediumRunFace,
                                0,
                                "glyph 0x49",
                                Block("glyph 0x49\nheader 0 0 1\nXX\nXX\nXX\nXX\nXo\n", 5, "XX"),
                                {"tools/glyphs/run_medium_large_units.txt line", "glyph 0x49 (I)",
                                 "stands at no outer corner"}},
                    RefusalCase{"LargeGlyphOverTheLimit",
                                LargeRunFace,
                                0,
                                "glyph 0x57",
                                CheckerboardW(),
                                {"glyph 0x57 (W)", "over 255"}}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(RunFaceMaker, MissingGlyphIsNamed) {
    std::vector<MadeRunGlyph> glyphs;
    std::string error;
    EXPECT_FALSE(
        MakeRunFace(SmallRunFace, DrawingsWith(SmallRunFace, 0, "glyph 0x5A", ""), glyphs, error));
    EXPECT_NE(error.find("glyph 0x5A (Z) is not drawn for the small face"), std::string::npos)
        << error;
}

// The checkerboard that breaks the large face's limit is a medium W of fewer runs.
TEST(RunFaceMaker, LimitIsPerFace) {
    std::vector<MadeRunGlyph> glyphs;
    std::string error;
    EXPECT_TRUE(MakeRunFace(MediumRunFace,
                            DrawingsWith(MediumRunFace, 0, "glyph 0x57", CheckerboardW()), glyphs,
                            error))
        << error;
}

// Read as binary, so that tables are compared byte for byte. A file that cannot be opened gives an
// empty text.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives the tool's exit code; what it says on its standard error goes into the messages file.
int RunTool(const std::filesystem::path& sourceRoot, const std::filesystem::path& outputRoot,
            const std::filesystem::path& messages) {
    return RunProgram({MAKE_RUN_FACES, sourceRoot.generic_string(), outputRoot.generic_string()},
                      {.err = messages.generic_string()}, 60000);
}

class MakeRunFacesTool : public testing::Test {
  protected:
    void SetUp() override {
        // Each test a folder of its own: ctest runs them side by side.
        root = std::filesystem::path(testing::TempDir()) /
               ("make_run_faces_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(std::random_device{}()));
        std::filesystem::remove_all(root);
        // Made before the copy, which creates the glyphs folder but not the folders above it.
        std::filesystem::create_directories(root / "tools");
        // The tests that expect a refusal look whether this folder is still empty, and is_empty
        // throws for a folder that does not exist.
        std::filesystem::create_directories(root / "fonts");
        std::filesystem::copy(std::filesystem::path(LEVORNE_SOURCE_DIR) / "tools" / "glyphs",
                              root / "tools" / "glyphs");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST_F(MakeRunFacesTool, WritesTheCommittedTables) {
    // The copy serves as source and output alike, so the tables in the source tree are never
    // written over. A drawing changed without its tables being made again fails here.
    ASSERT_EQ(RunTool(root, root, root / "messages"), 0) << FileText(root / "messages");
    for (const RunFaceSize face : {SmallRunFace, MediumRunFace, LargeRunFace}) {
        const std::string path = RunFaceTablePath(face);
        EXPECT_EQ(FileText(root / path), FileText(std::filesystem::path(LEVORNE_SOURCE_DIR) / path))
            << path;
    }
}

TEST_F(MakeRunFacesTool, RefusesABrokenDrawingWithOneLineAndWritesNothing) {
    const std::filesystem::path small = root / "tools" / "glyphs" / "run_small.txt";
    std::string text = FileText(small);
    // The 23 characters are the glyph line, its line end and the header. Only the top row changes,
    // from 0 to 1.
    text.replace(text.find("glyph 0x41\nheader 0 0 6"), 23, "glyph 0x41\nheader 0 1 6");
    // The unnamed stream is closed at the end of this statement, so the tool reads the whole text.
    std::ofstream(small, std::ios::binary) << text;
    EXPECT_EQ(RunTool(root, root, root / "messages"), 1);
    const std::string messages = UnixLineEnds(FileText(root / "messages"));
    EXPECT_EQ(messages.find("make_run_faces: tools/glyphs/run_small.txt line "), 0u) << messages;
    EXPECT_NE(messages.find("glyph 0x41 (A): header 0 1 6, the small face wants 0 0 6"),
              std::string::npos)
        << messages;
    // One line end, with the message at the very start, means one line and nothing before it.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1);
    EXPECT_TRUE(std::filesystem::is_empty(root / "fonts"));
}

TEST_F(MakeRunFacesTool, RefusesAMissingDrawing) {
    std::filesystem::remove(root / "tools" / "glyphs" / "run_large_off_grid.txt");
    EXPECT_EQ(RunTool(root, root, root / "messages"), 1);
    EXPECT_EQ(UnixLineEnds(FileText(root / "messages")),
              "make_run_faces: tools/glyphs/run_large_off_grid.txt: cannot be read\n");
    // One missing drawing stops the whole run: no table is written for the other faces either.
    EXPECT_TRUE(std::filesystem::is_empty(root / "fonts"));
}

} // namespace
