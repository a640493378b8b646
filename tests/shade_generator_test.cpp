// The shaded faces' encoder and generator: the quoted glyphs from their drawings, the refusals,
// and the committed glyph tables against their pixel art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scripted_run.h"
#include "tools/shade_encoder.h"
#include "tools/shade_face_source.h"
#include "tools/shade_face_tables.h"

namespace {

// Binary mode keeps line ends as they are in the file, so the comparisons below hold byte for byte
// on Windows too. A file that can't be opened gives an empty string, not an error.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SourceFile(const std::string& path) {
    return ReadWhole(std::string(LEVORNE_SOURCE_DIR) + "/" + path);
}

// Each pair is a row and how often it repeats, top to bottom: {{"XX", 2}, {"..", 4}} gives six
// rows.
ShadeRaster Rows(std::initializer_list<std::pair<const char*, int>> runs) {
    ShadeRaster raster;
    for (const auto& [row, count] : runs) {
        raster.insert(raster.end(), static_cast<std::size_t>(count), row);
    }
    return raster;
}

// The complete glyph string, four header bytes and then the run codes. EXPECT is used because
// gtest's ASSERT macros return without a value and so can't stand in a function that returns a
// string.
std::string Glyph(const ShadeHeader& header, const ShadeRaster& raster) {
    std::string bytes, error;
    EXPECT_TRUE(EncodeShadeHeader(header, bytes, error)) << error;
    return bytes + EncodeShadeRuns(raster);
}

// Two pixels wide, so the runs are 4 ink, 8 blank and 20 ink pixels, coded "D", "h" and "PD" (16 +
// 4).
const ShadeRaster SmallI = Rows({{"XX", 2}, {"..", 4}, {"XX", 10}});
// The i with its dot left blank, ',' keeping the dot's run apart from the gap below it.
const ShadeRaster SmallDotlessI = Rows({{",,", 2}, {"..", 4}, {"XX", 10}});

struct QuotedGlyph {
    const char* name;
    // First column, top row, last column and bottom row, each coded as 'a' plus the value: {1, 4,
    // 2, 19} becomes "bect". Last column less first column plus one is the width of the rows, here
    // 2.
    ShadeHeader header;
    ShadeRaster raster;
    const char* quoted;
};

class ShadeQuotedGlyph : public testing::TestWithParam<QuotedGlyph> {};

// Both directions are checked against the fixed string, since a round trip alone would also pass
// if encoder and decoder shared the same mistake.
TEST_P(ShadeQuotedGlyph, IsCodedFromItsDrawing) {
    const QuotedGlyph& c = GetParam();
    EXPECT_EQ(Glyph(c.header, c.raster), c.quoted);
    EXPECT_EQ(DecodeShadeRaster(c.quoted), c.raster);
}

// Runs go on across row ends: in SmallDieresis the last two pixels of the first row and the first
// two of the second make one "D". SmallRing has four rows although its header spans only rows 4 to
// 5, so the bottom row is no measure of a drawing's height.
INSTANTIATE_TEST_SUITE_P(
    AsDescribed, ShadeQuotedGlyph,
    testing::Values(
        QuotedGlyph{"SmallE",
                    {0, 4, 7, 19},
                    Rows({{"XXXXXXXX", 2},
                          {"XX......", 4},
                          {"XXXXXX..", 2},
                          {"XX......", 6},
                          {"XXXXXXXX", 2}}),
                    "aehtPBdbBdbBdbBdbDBbDBbBdbBdbBdbBdbBdbBdbP"},
        QuotedGlyph{"SmallOne",
                    {3, 8, 6, 19},
                    Rows({{"...X", 1}, {"..XX", 1}, {".XXX", 1}, {"XXXX", 1}, {"..XX", 8}}),
                    "digtc1bB0DCbBbBbBbBbBbBbBbB"},
        QuotedGlyph{"SmallDieresis", {0, 4, 5, 5}, Rows({{"XX..XX", 2}}), "aeffBbDbB"},
        QuotedGlyph{"SmallCapitalDieresis", {0, 0, 5, 1}, Rows({{"XX..XX", 2}}), "aafbBbDbB"},
        QuotedGlyph{"SmallRing",
                    {0, 4, 5, 5},
                    Rows({{"..XX..", 1}, {".X..X.", 2}, {"..XX..", 1}}),
                    "aeffbBc1b1b1b1cB"},
        QuotedGlyph{"SmallI", {1, 4, 2, 19}, SmallI, "bectDhPD"},
        QuotedGlyph{"LargeCapitalI", {3, 6, 5, 29}, Rows({{"XXX", 24}}), "dgf~PPPPH"},
        QuotedGlyph{"LargeOne",
                    {4, 12, 9, 29},
                    Rows({{".....X", 1},
                          {"....XX", 1},
                          {"...XXX", 1},
                          {"..XXXX", 1},
                          {".XXXXX", 1},
                          {"XXXXXX", 1},
                          {"...XXX", 12}}),
                    "emj~d01dBcCbD0HCcCcCcCcCcCcCcCcCcCcCcCcC"}),
    [](const testing::TestParamInfo<QuotedGlyph>& info) { return std::string(info.param.name); });

TEST(ShadeEncoder, ABlankKeptApartIsARunOfItsOwn) {
    // The two ",," rows are 4 pixels, "d", and the four ".." rows 8 pixels, "h". The decoder
    // returns '.' for both, so ',' survives only as the border between two codes.
    EXPECT_EQ(Glyph({1, 4, 2, 19}, SmallDotlessI), "bectdhPD");
    EXPECT_EQ(DecodeShadeRaster("bectdhPD"), Rows({{"..", 6}, {"XX", 10}}));
    // Drawn all '.', the twelve blank pixels are one run, largest code first.
    EXPECT_EQ(EncodeShadeRuns(Rows({{"..", 6}, {"XX", 10}})), "hdPD");
    // Kept apart after the last ink, it is not coded either.
    EXPECT_EQ(EncodeShadeRuns(Rows({{"XX", 1}, {",,", 3}})), "B");
}

// The fixed seed makes the same 300 drawings on every run, and a failure prints the glyph string
// that caused it. Taking remainders of the raw numbers keeps the drawings equal across standard
// libraries, which the standard distributions don't promise.
TEST(ShadeEncoder, DecodesBackToEveryDrawing) {
    std::mt19937 generator(1234);
    for (int trial = 0; trial < 300; ++trial) {
        const int width = 1 + static_cast<int>(generator() % 22);
        const int height = 1 + static_cast<int>(generator() % 30);
        // Ink in quarters: 0 leaves the drawing blank, 3 inks about three pixels in four.
        const unsigned density = generator() % 4;
        ShadeRaster raster(static_cast<std::size_t>(height), std::string(width, '.'));
        for (std::string& row : raster) {
            for (char& pixel : row) {
                pixel = generator() % 4 < density ? 'X' : '.';
            }
        }
        const std::string codes = EncodeShadeRuns(raster);
        // The decoder needs the last column to know where rows wrap. The bottom row stays 0 even
        // for 30 rows, so the height has to come from the codes.
        const std::string glyph = Glyph({0, 0, width - 1, 0}, raster);
        // Blank pixels after the last ink are not coded, so the decoded raster can only equal the
        // trimmed drawing.
        ASSERT_EQ(DecodeShadeRaster(glyph), TrimmedShadeRaster(raster)) << glyph;
        // A drawing without ink has no codes, and back() on an empty string is undefined.
        if (!codes.empty()) {
            ASSERT_EQ(std::string("0bcdhp").find(codes.back()), std::string::npos)
                << "codes go on after the last ink: " << codes;
        }
    }
}

// 'a' is 97, so 26 gives '{' (123) and 35 gives 0x84 (132). The largest value that fits a byte is
// 158; 159 would need 256 and is refused, as is a negative value.
TEST(ShadeEncoder, HeaderBytesCountOnPastZ) {
    std::string bytes, error;
    ASSERT_TRUE(EncodeShadeHeader({0, 15, 14, 35}, bytes, error));
    EXPECT_EQ(bytes, "apo\x84");
    ASSERT_TRUE(EncodeShadeHeader({2, 26, 6, 32}, bytes, error));
    EXPECT_EQ(bytes, "c{g\x81");
    EXPECT_FALSE(EncodeShadeHeader({-1, 0, 0, 0}, bytes, error));
    EXPECT_FALSE(EncodeShadeHeader({0, 0, 0, 159}, bytes, error));
    EXPECT_NE(error.find("159"), std::string::npos);
}

class ShadeCommittedTable : public testing::TestWithParam<const char*> {};

TEST_P(ShadeCommittedTable, IsWhatItsArtGenerates) {
    const ShadeFaceTables* face = FindShadeFaceTables(GetParam());
    // Stops the test here, because the lines below dereference the pointer.
    ASSERT_NE(face, nullptr);
    std::string source, error;
    ASSERT_TRUE(MakeShadeFaceSource(*face, SourceFile(face->artPath), source, error)) << error;
    // Compares the whole text, so a change to the art, the generator or the table without the
    // matching regeneration fails here.
    EXPECT_EQ(source, SourceFile(face->tablePath))
        << "regenerate with: cmake --build build --target shade_faces";
}

INSTANTIATE_TEST_SUITE_P(BothFaces, ShadeCommittedTable, testing::Values("small", "large"));

// The committed art with one edit, and the words the refusal must hold.
struct BrokenArt {
    const char* name;
    const char* face;
    // Only the first occurrence in the art is replaced, so the text must be long enough to pick
    // out the intended glyph.
    std::string from;
    std::string to;
    std::string reason;
};

// With an odd width the pixels also alternate across row ends, so no two join into a run; an even
// width would merge two at each row end. At 21 by 24 the last ink is pixel 502 counted from 0,
// which makes 503 codes and, with 4 header bytes, 507.
std::string Checkerboard(int width, int height) {
    std::string rows;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            rows += (row + column) % 2 == 0 ? 'X' : '.';
        }
        rows += '\n';
    }
    return rows;
}

// gtest finds this by the argument's namespace and prints the name in place of a dump of the
// struct's bytes.
void PrintTo(const BrokenArt& c, std::ostream* out) {
    *out << c.name;
}

class ShadeBrokenArt : public testing::TestWithParam<BrokenArt> {};

TEST_P(ShadeBrokenArt, IsRefusedWithOneLine) {
    const BrokenArt& c = GetParam();
    const ShadeFaceTables* face = FindShadeFaceTables(c.face);
    std::string art = SourceFile(face->artPath);
    const std::size_t at = art.find(c.from);
    // Fails with the missing text if the art no longer holds it; replace() at npos would throw
    // instead.
    ASSERT_NE(at, std::string::npos) << c.from;
    art.replace(at, c.from.size(), c.to);
    std::map<int, std::string> glyphs;
    std::string error;
    EXPECT_FALSE(MakeShadeGlyphStrings(*face, art, glyphs, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the art's path.
    EXPECT_EQ(error.rfind(face->artPath, 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// OverTheLimit puts a complete block for 0x4D in front and hands the old rows to a new 0x24
// heading, so the edit leaves no rows without a header.
INSTANTIATE_TEST_SUITE_P(
    EveryReason, ShadeBrokenArt,
    testing::Values(
        BrokenArt{"HeaderOffTheTable", "small", "glyph 0x41 0x8E\nheader 0 4 10 19",
                  "glyph 0x41 0x8E\nheader 0 4 11 19",
                  "glyph 0x41 has header 0 4 11 19; the face says 0 4 10 19"},
        BrokenArt{"SharedCodeOfAnotherHeader", "small", "glyph 0x41 0x8E", "glyph 0x41 0x8E 0x42",
                  "glyph 0x42 has header 0 4 10 19; the face says 0 4 9 19"},
        BrokenArt{"HeaderOfThreeValues", "small", "header 2 18 3 19", "header 2 18 3",
                  "first column, top row, last column and bottom row"},
        BrokenArt{"RowsOfAnotherWidth", "small", "header 2 18 3 19\nXX\nXX",
                  "header 2 18 3 19\nXXX\nXXX", "is 3 pixels wide; its header says 2"},
        BrokenArt{"NoInk", "small", "header 2 18 3 19\nXX\nXX", "header 2 18 3 19\n..\n..",
                  "glyph 0x2E has no ink"},
        BrokenArt{"OverTheLimit", "large", "glyph 0x4D\nheader 0 6 20 29\n",
                  "glyph 0x4D\nheader 0 6 20 29\n" + Checkerboard(21, 24) +
                      "end\nglyph 0x24\nheader 0 6 20 29\n",
                  // one code a pixel up to the last ink, pixel 502 of 504, and the header
                  "takes 507 bytes; a glyph string holds at most 255"},
        BrokenArt{"CodeOutsideTheFace", "large", "glyph 0x2E", "glyph 0xB3",
                  "the large face has no glyph 0xB3"},
        BrokenArt{"DrawnTwice", "small", "glyph 0x2E\n", "glyph 0x2E 0x2E\n",
                  "glyph 0x2E is drawn twice"},
        BrokenArt{"Missing", "small", "glyph 0x2E\nheader 2 18 3 19\nXX\nXX\nend", "",
                  "glyph 0x2E is missing"},
        BrokenArt{"Malformed", "small", "header 2 18 3 19\nXX\nXX", "header 2 18 3 19\nXX\nX?",
                  "unexpected: X?"}),
    [](const testing::TestParamInfo<BrokenArt>& info) { return std::string(info.param.name); });

// The tool itself, on a copy of the source tree's art.
TEST(ShadeGeneratorTool, WritesTheTableOrRefusesWithExitCodeOne) {
    namespace fs = std::filesystem;
    const fs::path root = MakeTempFolder();
    // std::ofstream creates files but not folders, so these must exist before the art is written.
    fs::create_directories(root / "tools" / "glyphs");
    fs::create_directories(root / "fonts");
    const ShadeFaceTables& face = SmallShadeFaceTables();
    std::string art = SourceFile(face.artPath);
    // The temporary stream is closed at the end of this statement, so the art is completely on
    // disk before the tool starts.
    std::ofstream(root / face.artPath, std::ios::binary) << art;
    const auto runTool = [&] {
        return RunProgram({MAKE_SHADE_FACES, root.generic_string(), "small"},
                          {.err = (root / "error.txt").generic_string()}, 60000);
    };
    ASSERT_EQ(runTool(), 0) << ReadWhole((root / "error.txt").string());
    EXPECT_EQ(ReadWhole((root / face.tablePath).string()), SourceFile(face.tablePath));

    // The text is 16 characters long. Changing only the bottom row leaves the art readable but at
    // odds with the face's own header, so the tool must refuse it.
    art.replace(art.find("header 0 4 10 19"), 16, "header 0 4 10 18");
    std::ofstream(root / face.artPath, std::ios::binary) << art;
    EXPECT_EQ(runTool(), 1);
    const std::string error = UnixLineEnds(ReadWhole((root / "error.txt").string()));
    // The message itself holds no line break, so the single one counted here ends the tool's line.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_NE(error.find("has header 0 4 10 18"), std::string::npos) << error;
    fs::remove_all(root);
}

} // namespace
