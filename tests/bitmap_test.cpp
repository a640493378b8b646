// The loader against small files written here, on the real file layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bitmap/bitmap.h"
#include "platform/files/data_folder.h"
#include "platform/video/graphics.h"
#include "platform/video/out_text.h"
#include "tests/bitmap_test_files.h"
#include "tests/screen_picture.h"
#include "tests/scripted_run.h"
#include "tests/system_helpers.h"

namespace {

// Not 0, so a pixel drawn in colour 0 can be told from one left out.
constexpr std::uint8_t Background = 5;
// One past the largest value of a 4-bit pixel, so it matches none and every pixel counts as drawn.
constexpr int NoTransparent = 16;
const std::string NotValid = "Not a valid Windows BitMap File.";
const std::string Compressed = "Cannot read compressed files.";

// How far a text moves the current position, measured where it cannot be seen.
int TextAdvance(const std::string& text, int font = DefaultFont, int size = 1) {
    return DrawOutText(text, -100000, -100000, font, size, 15);
}

std::vector<std::uint8_t> BackgroundScreen() {
    return std::vector<std::uint8_t>(ScreenWidth * ScreenHeight, Background);
}

// What the screen should hold: the first rowsDrawn stored rows, bottom row on y, each nibble
// from x on, the transparent value left out.
void AddPicture(std::vector<std::uint8_t>& screen, const TestBitmap& bitmap, int x, int y,
                int transparent, int rowsDrawn) {
    // Stored rows run from the bottom of the picture to its top, hence line falls as row rises.
    // Asking for fewer rows than the picture has describes a file that was cut short.
    for (int row = 0; row < rowsDrawn; ++row) {
        const std::vector<int> pixels = RowPixels(bitmap, row);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const int column = x + static_cast<int>(i);
            const int line = y - row;
            // Pixels past the screen's edge are dropped here, which the picture of 131064 pixels
            // in a row depends on.
            if (pixels[i] != transparent && column >= 0 && column < ScreenWidth && line >= 0 &&
                line < ScreenHeight) {
                screen[line * ScreenWidth + column] = static_cast<std::uint8_t>(pixels[i]);
            }
        }
    }
}

::testing::AssertionResult ScreenIs(const std::vector<std::uint8_t>& expected) {
    // Compares the whole screen, so stray pixels outside the picture fail as well. The failure
    // text gives the number of wrong pixels and the place of the first: on a screen 640 pixels
    // wide, index 32100 is (100, 50).
    const std::uint8_t* screen = ScreenPixels();
    int wrong = 0;
    std::string first;
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) {
        if (screen[i] != expected[i]) {
            if (wrong++ == 0) {
                first = "(" + std::to_string(i % ScreenWidth) + ", " +
                        std::to_string(i / ScreenWidth) + ") is " + std::to_string(screen[i]) +
                        ", not " + std::to_string(expected[i]);
            }
        }
    }
    if (wrong == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << wrong << " pixels differ; first " << first;
}

constexpr int TextColour = 14;

// The background with the message the loader should have drawn at the top left.
std::vector<std::uint8_t> BackgroundWithMessage(const std::string& message, int font = DefaultFont,
                                                int size = 1) {
    // Uses the screen itself to draw the expected picture: what the loader drew is saved first,
    // then the background and message are drawn and copied, and the saved pixels are put back.
    // Without the last step ScreenIs would compare the expected picture with itself. The full
    // viewport must be set, as Bar and PutPixel work in its coordinates.
    const std::vector<std::uint8_t> shown(ScreenPixels(),
                                          ScreenPixels() + ScreenWidth * ScreenHeight);
    SetFillStyle(SolidFill, Background);
    Bar(0, 0, GetMaxX(), GetMaxY());
    DrawOutText(message, 0, 0, font, size, TextColour);
    std::vector<std::uint8_t> expected(ScreenPixels(), ScreenPixels() + ScreenWidth * ScreenHeight);
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) {
        PutPixel(i % ScreenWidth, i / ScreenWidth, shown[static_cast<std::size_t>(i)]);
    }
    return expected;
}

// Gives each test a data folder of its own and a screen filled with the background, with viewport,
// text style and colour set anew, as these settings are global and a test may change them.
class ShowBitmapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        directory = MakeTempFolder();
        SetDataDirectory(directory);
        SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
        SetTextStyle(DefaultFont, HorizDir, 1);
        SetFillStyle(SolidFill, Background);
        Bar(0, 0, GetMaxX(), GetMaxY());
        SetColor(TextColour);
    }
    void TearDown() override {
        // One test takes away write access to the folder, and without it the files inside could
        // not be deleted.
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
        RemoveFolder(directory);
    }

    // A failed ASSERT here leaves Write and marks the test as failed, but the caller goes on.
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(directory + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }

    // Shows the picture and gives back what it said on standard error.
    std::string Show(const std::string& name, int x, int y) {
        ::testing::internal::CaptureStderr();
        ShowBitmap(name, x, y);
        return ::testing::internal::GetCapturedStderr();
    }

    std::string directory;
};

TEST_F(ShowBitmapTest, RowsGoUpFromTheAnchorAndColourZeroLeavesTheBackground) {
    const TestBitmap bitmap;
    Write("pair.bmp", BitmapBytes(bitmap));
    EXPECT_EQ(Show("pair.bmp", 100, 50), "");

    // The pixels named one by one do not depend on AddPicture, so they also check the helper that
    // the other tests rely on.
    EXPECT_EQ(Pixel(100, 50), Background); // colour 0, the first stored row, on the anchor row
    EXPECT_EQ(Pixel(101, 50), 1);
    EXPECT_EQ(Pixel(115, 50), 15);
    EXPECT_EQ(Pixel(100, 49), 15); // the second stored row, one row up
    EXPECT_EQ(Pixel(115, 49), Background);
    auto expected = BackgroundScreen();
    AddPicture(expected, bitmap, 100, 50, 0, 2);
    EXPECT_TRUE(ScreenIs(expected));
    EXPECT_EQ(GetX(), 0);
}

// One palette and the entry that must be left out. An entry counts as transparent when all four of
// its bytes are 0, and the highest such entry wins: with 0, 3 and 12 all zero, pixels of value 12
// are left out while those of 0 and 3 are drawn.
struct TransparencyCase {
    const char* name;
    std::vector<int> zeroEntries;    // made all zero
    std::vector<int> reservedMarked; // black, but with a reserved byte of 1
    int transparent;
};

class TransparentIndexTest : public ShowBitmapTest,
                             public ::testing::WithParamInterface<TransparencyCase> {};

TEST_P(TransparentIndexTest, TheLastAllZeroEntryIsLeftOut) {
    TestBitmap bitmap;
    for (const int entry : GetParam().zeroEntries) {
        bitmap.palette[entry] = {0, 0, 0, 0};
    }
    for (const int entry : GetParam().reservedMarked) {
        bitmap.palette[entry] = {0, 0, 0, 1};
    }
    bitmap.height = 1;
    bitmap.rows = {"0123456789ABCDEF"};
    Write("palette.bmp", BitmapBytes(bitmap));
    Show("palette.bmp", 200, 100);

    auto expected = BackgroundScreen();
    AddPicture(expected, bitmap, 200, 100, GetParam().transparent, 1);
    EXPECT_TRUE(ScreenIs(expected));
}

INSTANTIATE_TEST_SUITE_P(Palettes, TransparentIndexTest,
                         ::testing::Values(TransparencyCase{"OnlyEntryZero", {}, {}, 0},
                                           TransparencyCase{"EntriesZeroAndEight", {8}, {}, 8},
                                           TransparencyCase{"HighestOfSeveral", {3, 12}, {}, 12},
                                           TransparencyCase{"NoZeroEntry", {}, {0}, NoTransparent},
                                           TransparencyCase{"ReservedByteCounts", {5}, {0, 9}, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// A row takes half a byte a pixel, rounded up to a multiple of 4 bytes: 8 pixels fit in 4 bytes, 9
// need 4.5 and get 8, 17 need 8.5 and get 12.
struct RowLengthCase {
    std::int32_t width;
    int rowLength;
};

class RowLengthTest : public ShowBitmapTest, public ::testing::WithParamInterface<RowLengthCase> {};

// Rows filled to their last byte with non-zero nibbles, so the padding shows.
TEST_P(RowLengthTest, EveryNibbleOfTheStoredRowIsPlotted) {
    // Two pixels a byte over the stored length, not the width: a width of 1 is stored in 4 bytes
    // and draws 8 pixels.
    const int nibbles = 2 * GetParam().rowLength;
    TestBitmap bitmap;
    bitmap.width = GetParam().width;
    bitmap.rows = {"", ""};
    for (int i = 0; i < nibbles; ++i) {
        // The patterns repeat every 15 digits and have no 0, so no pixel of either row is
        // transparent.
        bitmap.rows[0] += "123456789ABCDEF"[i % 15];
        bitmap.rows[1] += "FEDCBA987654321"[i % 15];
    }
    Write("wide.bmp", BitmapBytes(bitmap));
    Show("wide.bmp", 300, 200);

    // With 4, 8 and 12 bytes the rows have 8, 16 and 24 digits and end in 8, 1 and 9; the column
    // after that must still show the background.
    const char last = bitmap.rows[0].back();
    EXPECT_EQ(Pixel(300 + nibbles - 1, 200), last <= '9' ? last - '0' : last - 'A' + 10);
    EXPECT_EQ(Pixel(300 + nibbles, 200), Background);
    EXPECT_EQ(Pixel(300, 199), 15); // the second row starts one row length into the data
    auto expected = BackgroundScreen();
    AddPicture(expected, bitmap, 300, 200, 0, 2);
    EXPECT_TRUE(ScreenIs(expected));
}

INSTANTIATE_TEST_SUITE_P(Widths, RowLengthTest,
                         ::testing::Values(RowLengthCase{1, 4}, RowLengthCase{8, 4},
                                           RowLengthCase{9, 8}, RowLengthCase{10, 8},
                                           RowLengthCase{16, 8}, RowLengthCase{17, 12}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST_F(ShowBitmapTest, NoRowsForAHeightOfZeroOrBelow) {
    // Header and palette are complete, so there is neither a message nor a line on standard error,
    // just no row to draw.
    for (const std::int32_t height : {0, -1, -2}) {
        TestBitmap bitmap;
        bitmap.height = height;
        Write("flat.bmp", BitmapBytes(bitmap));
        EXPECT_EQ(Show("flat.bmp", 100, 50), "") << height;
        EXPECT_TRUE(ScreenIs(BackgroundScreen())) << height;
        EXPECT_EQ(GetX(), 0) << height;
    }
}

// The top row wraps in 16 bits: 65538 rows up from row 50 is row 49, so two rows are read.
TEST_F(ShowBitmapTest, TheTopRowIsHeldIn16Bits) {
    TestBitmap bitmap;
    // The top row would be 50 - 65538 + 1 = -65487, and -65487 + 65536 = 49.
    bitmap.height = 65538;
    Write("tall.bmp", BitmapBytes(bitmap));
    EXPECT_EQ(Show("tall.bmp", 100, 50), "");
    auto expected = BackgroundScreen();
    AddPicture(expected, bitmap, 100, 50, 0, 2);
    EXPECT_TRUE(ScreenIs(expected));
}

TEST_F(ShowBitmapTest, EightBitsPerPixelIsReadAsFour) {
    TestBitmap bitmap;
    bitmap.bitCount = 8;
    Write("eight.bmp", BitmapBytes(bitmap));
    EXPECT_EQ(Show("eight.bmp", 100, 50), "");
    auto expected = BackgroundScreen();
    AddPicture(expected, bitmap, 100, 50, 0, 2);
    EXPECT_TRUE(ScreenIs(expected));
}

// 131064 pixels make a row of 65532 bytes, the longest that 16 bits hold.
TEST_F(ShowBitmapTest, TheWidestRowThatFitsIsShown) {
    TestBitmap bitmap;
    bitmap.width = 131064;
    bitmap.height = 1;
    bitmap.rows = {"12"};
    Write("widest.bmp", BitmapBytes(bitmap));
    EXPECT_EQ(Show("widest.bmp", 0, 10), "");
    auto expected = BackgroundScreen();
    AddPicture(expected, bitmap, 0, 10, 0, 1);
    EXPECT_TRUE(ScreenIs(expected));
    EXPECT_EQ(Pixel(1, 10), 2);
}

struct RefusedCase {
    const char* name;
    void (*spoil)(TestBitmap&);
    const std::string* message;
};

class RefusedHeaderTest : public ShowBitmapTest,
                          public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedHeaderTest, OneMessageAtTheCurrentPositionAndNothingDrawn) {
    TestBitmap bitmap;
    GetParam().spoil(bitmap);
    Write("bad.bmp", BitmapBytes(bitmap));
    EXPECT_EQ(Show("bad.bmp", 100, 50), "");
    // The refusal is shown on the screen and not on standard error. The message starts at (0, 0),
    // where the current position stands after SetUp, and moves it on by its own width, staying on
    // the same line.
    EXPECT_TRUE(ScreenIs(BackgroundWithMessage(*GetParam().message)));
    EXPECT_EQ(GetX(), TextAdvance(*GetParam().message));
    EXPECT_EQ(GetY(), 0);
}

// A good file begins with the letters BM, read low byte first as 0x4D42; the first two cases are
// one off and the two bytes swapped. A width of 131065 needs a row of 65536 bytes, one more than
// 16 bits can hold, while 131064 is still shown.
INSTANTIATE_TEST_SUITE_P(
    Headers, RefusedHeaderTest,
    ::testing::Values(
        RefusedCase{"WrongMagic", [](TestBitmap& b) { b.magic = 0x4D43; }, &NotValid},
        RefusedCase{"MagicReversed", [](TestBitmap& b) { b.magic = 0x424D; }, &NotValid},
        RefusedCase{"FirstReserved", [](TestBitmap& b) { b.reserved1 = 1; }, &NotValid},
        RefusedCase{"SecondReserved", [](TestBitmap& b) { b.reserved2 = 0x8000; }, &NotValid},
        RefusedCase{"NoPlanes", [](TestBitmap& b) { b.planes = 0; }, &NotValid},
        RefusedCase{"TwoPlanes", [](TestBitmap& b) { b.planes = 2; }, &NotValid},
        RefusedCase{"NegativeWidth", [](TestBitmap& b) { b.width = -16; }, &NotValid},
        RefusedCase{"RowPast16Bits", [](TestBitmap& b) { b.width = 131065; }, &NotValid},
        RefusedCase{"WidestWidth", [](TestBitmap& b) { b.width = 0x7FFFFFFF; }, &NotValid},
        RefusedCase{"RunLength8", [](TestBitmap& b) { b.compression = 1; }, &Compressed},
        RefusedCase{"RunLength4", [](TestBitmap& b) { b.compression = 2; }, &Compressed},
        RefusedCase{"InvalidBeforeCompressed",
                    [](TestBitmap& b) {
                        // Two faults at once: the answer shows that validity is checked before
                        // compression.
                        b.planes = 3;
                        b.compression = 2;
                    },
                    &NotValid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowBitmapTest, AMessageUsesTheCurrentTextStyle) {
    TestBitmap bitmap;
    bitmap.compression = 2;
    Write("packed.bmp", BitmapBytes(bitmap));
    // Set after SetUp's default style, so a loader that chose its own style would move the
    // position by a different width.
    SetTextStyle(SmallFont, HorizDir, 7);
    Show("packed.bmp", 100, 50);
    EXPECT_EQ(GetX(), TextAdvance(Compressed, SmallFont, 7));
}

// Root reads a file whatever its permission bits, so this shows the open asks for reading
// only where that matters and is harmless where it does not.
TEST_F(ShowBitmapTest, AReadOnlyPictureIsShown) {
    const TestBitmap bitmap;
    Write("locked.bmp", BitmapBytes(bitmap));
    namespace fs = std::filesystem;
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(directory + "/locked.bmp", readOnly);
    // The execute bits stay, since without them nothing inside the folder can be opened; TearDown
    // gives write access back.
    fs::permissions(directory, readOnly | fs::perms::owner_exec | fs::perms::group_exec |
                                   fs::perms::others_exec);
    EXPECT_EQ(Show("locked.bmp", 100, 50), "");
    auto expected = BackgroundScreen();
    AddPicture(expected, bitmap, 100, 50, 0, 2);
    EXPECT_TRUE(ScreenIs(expected));
}

struct ShortCase {
    const char* name;
    std::size_t length; // bytes kept of a 16 x 3 picture: 54 header, 64 palette, rows of 8
    int rowsDrawn;
};

class ShortFileTest : public ShowBitmapTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortFileTest, DrawsTheFullRowsAndSaysSoOnOneLine) {
    TestBitmap bitmap;
    bitmap.height = 3;
    bitmap.rows = {"0123456789ABCDEF", "FEDCBA9876543210", "1111222233334444"};
    std::vector<std::uint8_t> bytes = BitmapBytes(bitmap);
    bytes.resize(GetParam().length);
    Write("tete.bmp", bytes);

    const std::string said = Show("tete.bmp", 100, 50);
    EXPECT_EQ(said.rfind("tete.bmp: ", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    auto expected = BackgroundScreen();
    AddPicture(expected, bitmap, 100, 50, 0, GetParam().rowsDrawn);
    EXPECT_TRUE(ScreenIs(expected));
    EXPECT_EQ(GetX(), 0);
}

// The rows start at 118, 126 and 134. A length of 125 is one byte short of the first row's end,
// 129 ends inside the second, so one row is drawn, and 134 ends exactly after the second, so two
// are.
INSTANTIATE_TEST_SUITE_P(
    Cuts, ShortFileTest,
    ::testing::Values(ShortCase{"Empty", 0, 0}, ShortCase{"HeaderShort", 53, 0},
                      ShortCase{"PaletteShort", 117, 0}, ShortCase{"NoRows", 118, 0},
                      ShortCase{"FirstRowShort", 125, 0}, ShortCase{"SecondRowShort", 129, 1},
                      ShortCase{"ThirdRowMissing", 134, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder opens as a file here but fails its first read.
// Only a regular file is a picture that can be opened; anything else is skipped as a missing
// one is. A Linux FIFO holds a whole valid picture and a writer keeps it open, so a loader
// that opened it would draw it, and then wait for more.
class UnopenablePictureTest : public ShowBitmapTest,
                              public ::testing::WithParamInterface<std::string> {};

TEST_P(UnopenablePictureTest, IsSkippedInSilence) {
    const std::string& kind = GetParam();
    SpecialFile special{directory, "corps.bmp"};
    if (kind != "missing") {
        // The contents are a valid picture, so a loader that did read them would draw something
        // and fail the test.
        const std::vector<std::uint8_t> bytes = BitmapBytes(TestBitmap{});
        special =
            MakeSpecialFile(kind, directory, "corps.bmp", std::string(bytes.begin(), bytes.end()));
    }
    // The folder comes from the special file, which need not be in the one SetUp chose.
    SetDataDirectory(special.folder);
    EXPECT_EQ(Show(special.name, 100, 50), "");
    EXPECT_TRUE(ScreenIs(BackgroundScreen()));
    EXPECT_EQ(GetX(), 0);
    CloseSpecialFile(special);
}

std::vector<std::string> UnopenableKinds() {
    std::vector<std::string> kinds = {"missing"};
    kinds.insert(kinds.end(), SpecialFileKinds.begin(), SpecialFileKinds.end());
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Pictures, UnopenablePictureTest, ::testing::ValuesIn(UnopenableKinds()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // The kinds serve as test names too, so each must be made of letters,
                             // digits and underscores.
                             return info.param;
                         });

TEST_F(ShowBitmapTest, DrawsInTheViewportAndLeavesTheDrawingSettingsAlone) {
    const TestBitmap bitmap;
    Write("pair.bmp", BitmapBytes(bitmap));
    SetViewPort(40, 30, 400, 300, true);
    SetColor(3);
    SetFillStyle(SolidFill, 2);
    SetLineStyle(SolidLine, 0, ThickWidth);
    Show("pair.bmp", 10, 20);
    Show("pair.bmp", 350, 100); // its last 5 columns lie past the viewport's right edge

    // Anchors count from the viewport's corner at (40, 30): (10, 20) is (50, 50) and (350, 100) is
    // (390, 130) on the screen. The second picture would reach column 405, but the viewport ends
    // at 400.
    auto expected = BackgroundScreen();
    AddPicture(expected, bitmap, 50, 50, 0, 2);
    AddPicture(expected, bitmap, 390, 130, 0, 2);
    // AddPicture clips at the screen's edge and knows no viewport, so the five columns from 401 to
    // 405 are set back by hand.
    for (int y = 129; y <= 130; ++y) {
        for (int x = 401; x <= 405; ++x) {
            expected[y * ScreenWidth + x] = Background;
        }
    }
    EXPECT_TRUE(ScreenIs(expected));
    EXPECT_EQ(GetX(), 0);
    EXPECT_EQ(GetY(), 0);

    // Still the same viewport, clipping, fill, colour and thickness.
    Bar(0, 0, 1, 1);
    // From (140, 130) to (150, 130) on the screen; three pixels thick, it covers rows 129 to 131.
    Line(100, 100, 110, 100);
    // One pixel outside the viewport's corner, at (39, 29) on the screen, which clipping must
    // leave alone.
    PutPixel(-1, -1, 9);
    EXPECT_EQ(Pixel(40, 30), 2);
    EXPECT_EQ(Pixel(41, 31), 2);
    EXPECT_EQ(Pixel(145, 129), 3);
    EXPECT_EQ(Pixel(145, 131), 3);
    EXPECT_EQ(Pixel(39, 29), Background);
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    // Line style is not among the settings SetUp renews, so it is put back here for the tests that
    // follow.
    SetLineStyle(SolidLine, 0, NormalWidth);
}

} // namespace
