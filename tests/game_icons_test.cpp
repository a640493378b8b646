// The committed icons, the desktop's and the page's, are what their tool draws from the
// committed pictures, and the Windows icon file holds the same drawings in the form Windows
// reads.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/data_folder.h"
#include "tests/scripted_run.h"
#include "tools/game_icons.h"
#include "tools/windows_icon.h"

namespace {

// Icon files are compared in three ways: PNGs as decoded RGBA pixels, so a different compression
// of the same drawing passes; the Windows file byte for byte; and that file again entry by entry
// against a fresh drawing. GameIconTest runs the icon tool once per suite into a temporary folder,
// and its tests check the exit status before they read anything there. The PageIcons and
// WindowsIconTest tests need no tool run: they read the committed files directly.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // empty when the file cannot be read
};

// Uses libpng's simplified reader. Both failures return a Picture with width 0 and no pixels, so
// callers must check one of these before indexing.
Picture ReadRgba(const std::string& path) {
    png_image image{};
    // libpng refuses an image whose version is not set before the read begins.
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return picture;
    }
    // The format must be chosen before PNG_IMAGE_SIZE, which computes the buffer from it: four
    // bytes a pixel here, whatever the file stores.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, which the index 4 * (y * width + x) used
    // below relies on.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return picture;
    }
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba = std::move(pixels);
    return picture;
}

// One icon file: where it is committed, and its side.
struct IconCase {
    std::string folder; // under the source tree
    // Also the file's name in the fresh folder, where desktop and page icons land together, so no
    // two cases may share one.
    std::string fileName;
    int size;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in IconCase's namespace;
// otherwise a failing case is printed as raw bytes.
void PrintTo(const IconCase& icon, std::ostream* out) {
    *out << icon.folder << "/" << icon.fileName;
}

std::vector<IconCase> AllIcons() {
    std::vector<IconCase> icons;
    for (const int size : GameIconSizes) {
        icons.push_back({"packaging/icons", GameIconFileName(size), size});
    }
    for (const PageIconKind& kind : PageIcons) {
        icons.push_back({"platform/browser/page/icons", kind.fileName, kind.size});
    }
    return icons;
}

// Used by TEST_P and by a TEST_F, which GoogleTest treats as two suites: the tool runs for each,
// in a new folder. The TEST_F has no parameter and must not call GetParam.
class GameIconTest : public ::testing::TestWithParam<IconCase> {
  protected:
    static void SetUpTestSuite() {
        // Set before the tool runs, because its arguments and output paths are built from it.
        Fresh = MakeTempFolder();
        ToolStatus = RunProgram(
            {MAKE_ICONS, LEVORNE_SOURCE_DIR "/data", Fresh, Fresh, Fresh + "/levorne.ico"},
            {.out = Fresh + "/out.txt", .err = Fresh + "/err.txt"}, 60000);
    }
    static void TearDownTestSuite() { RemoveFolder(Fresh); }

    static std::string Fresh;
    static int ToolStatus;
};
std::string GameIconTest::Fresh;
// Starts as a failure, so a tool that never ran cannot pass for one that succeeded.
int GameIconTest::ToolStatus = -1;

TEST_P(GameIconTest, CommittedIconIsWhatTheToolDraws) {
    ASSERT_EQ(ToolStatus, 0);
    const IconCase& icon = GetParam();
    const Picture committed =
        ReadRgba(std::string(LEVORNE_SOURCE_DIR) + "/" + icon.folder + "/" + icon.fileName);
    const Picture fresh = ReadRgba(Fresh + "/" + icon.fileName);
    // Two unreadable pictures would compare equal, so both must hold pixels first.
    ASSERT_FALSE(committed.rgba.empty()) << "rewrite them with: cmake --build build --target icons";
    ASSERT_FALSE(fresh.rgba.empty());
    EXPECT_EQ(committed.width, icon.size);
    EXPECT_EQ(committed.height, icon.size);
    EXPECT_TRUE(committed.rgba == fresh.rgba)
        << icon.folder << "/" << icon.fileName
        << " differs; rewrite it with: cmake --build build --target icons";
}

INSTANTIATE_TEST_SUITE_P(Icons, GameIconTest, ::testing::ValuesIn(AllIcons()),
                         [](const ::testing::TestParamInfo<IconCase>& info) {
                             // Test names take no dots or dashes: "levorne-512.png" becomes
                             // "levorne512png". Names must still differ once these are dropped, as
                             // GoogleTest rejects duplicates.
                             std::string name;
                             for (const char c : info.param.fileName) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

// The committed page icons show the desktop's figure: the large one is the 256-pixel desktop
// icon with every pixel doubled; the maskable one is that icon on opaque black, all its ink
// inside the circle a launcher keeps.
TEST(PageIcons, AgreeWithTheDesktopIcon) {
    const std::string source = LEVORNE_SOURCE_DIR;
    const Picture desktop = ReadRgba(source + "/packaging/icons/" + GameIconFileName(256));
    const Picture large = ReadRgba(source + "/platform/browser/page/icons/levorne-512.png");
    const Picture maskable =
        ReadRgba(source + "/platform/browser/page/icons/levorne-maskable-512.png");
    // An unreadable picture has width 0 and stops the test here, before the lambda indexes an
    // empty vector.
    ASSERT_EQ(desktop.width, 256);
    ASSERT_EQ(large.width, 512);
    ASSERT_EQ(maskable.width, 512);
    const auto at = [](const Picture& picture, int x, int y) {
        const std::size_t i = 4 * static_cast<std::size_t>(y * picture.width + x);
        return std::vector<std::uint8_t>(picture.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                                         picture.rgba.begin() + static_cast<std::ptrdiff_t>(i + 4));
    };
    const std::vector<std::uint8_t> opaqueBlack = {0, 0, 0, 255};
    // Mismatches are counted and reported once, rather than in up to 262144 separate failures.
    int doubledWrong = 0, centreWrong = 0, inkOutsideCircle = 0, transparent = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            // Halving maps each 2 by 2 block to one desktop pixel: (6, 4), (7, 4), (6, 5) and (7,
            // 5) all come from (3, 2).
            doubledWrong += at(large, x, y) != at(desktop, x / 2, y / 2) ? 1 : 0;
            const std::vector<std::uint8_t> masked = at(maskable, x, y);
            transparent += masked[3] != 255 ? 1 : 0;
            // The 256-pixel icon sits in the middle of 512, leaving (512 - 256) / 2 = 128 on each
            // side.
            const bool centre = x >= 128 && x < 384 && y >= 128 && y < 384;
            if (centre) {
                std::vector<std::uint8_t> figure = at(desktop, x - 128, y - 128);
                if (figure[3] == 0) {
                    figure = opaqueBlack;
                }
                centreWrong += masked != figure ? 1 : 0;
            }
            // Measured from the pixel's middle to the picture's centre, with a radius of 0.4 * 512
            // = 204.8. The central square's corners lie about 181 away, so ink counted here is
            // always outside that square.
            const double dx = x + 0.5 - 256, dy = y + 0.5 - 256;
            if (masked != opaqueBlack && dx * dx + dy * dy > 0.4 * 512 * 0.4 * 512) {
                ++inkOutsideCircle;
            }
        }
    }
    EXPECT_EQ(doubledWrong, 0);
    EXPECT_EQ(centreWrong, 0);
    EXPECT_EQ(inkOutsideCircle, 0);
    EXPECT_EQ(transparent, 0) << "a maskable icon is opaque";
}

// iOS rounds the home screen icon's corners itself and shows what is see-through in a colour
// of its own: its icon is opaque and the figure fills the square, where the maskable one, kept
// to the middle, would show small.
TEST(PageIcons, TheAppleIconIsOpaqueAndFillsItsSquare) {
    const Picture apple = ReadRgba(std::string(LEVORNE_SOURCE_DIR) +
                                   "/platform/browser/page/icons/levorne-apple-180.png");
    ASSERT_EQ(apple.width, 180);
    ASSERT_EQ(apple.height, 180);
    int transparent = 0;
    // The box starts inside out: without ink the width comes to -1 - 180 + 1 = -180, which fails
    // the span check.
    int left = apple.width, right = -1, top = apple.height, bottom = -1;
    for (int y = 0; y < apple.height; ++y) {
        for (int x = 0; x < apple.width; ++x) {
            const std::uint8_t* pixel =
                &apple.rgba[4 * static_cast<std::size_t>(y * apple.width + x)];
            transparent += pixel[3] != 255 ? 1 : 0;
            if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_EQ(transparent, 0);
    // At least 144 of the 180 pixels.
    EXPECT_GE(right - left + 1, 0.8 * apple.width)
        << "the figure spans " << left << " to " << right;
    EXPECT_GE(bottom - top + 1, 0.8 * apple.height)
        << "the figure spans " << top << " to " << bottom;
}

TEST_F(GameIconTest, CommittedWindowsIconIsWhatTheToolDraws) {
    ASSERT_EQ(ToolStatus, 0);
    const std::string committed =
        ReadText(std::string(LEVORNE_SOURCE_DIR) + "/packaging/windows/levorne.ico");
    ASSERT_FALSE(committed.empty()) << "rewrite it with: cmake --build build --target icons";
    EXPECT_TRUE(committed == ReadText(Fresh + "/levorne.ico"))
        << "levorne.ico differs; rewrite it with: cmake --build build --target icons";
}

// Little-endian, so the highest byte is taken first: 28 00 00 00 in hexadecimal gives 40. The cast
// keeps bytes above 127 from being sign-extended, and at() throws on an offset past the end.
std::uint32_t Read32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + static_cast<std::size_t>(i)));
    }
    return value;
}
std::uint32_t Read16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes.at(at)) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes.at(at + 1))) << 8;
}

// Each entry of the file read back as Windows reads it: the directory's size and offset, the
// bitmap of twice the height, the colours bottom row first, and the mask over colour 0.
TEST(WindowsIconTest, EachSizeReadsBackAsTheGameIcon) {
    const std::string file =
        ReadText(std::string(LEVORNE_SOURCE_DIR) + "/packaging/windows/levorne.ico");
    ASSERT_GE(file.size(), 6u);
    ASSERT_EQ(Read16(file, 0), 0u);
    ASSERT_EQ(Read16(file, 2), 1u) << "an icon file";
    ASSERT_EQ(Read16(file, 4), std::size(WindowsIconSizes));
    // The same data folder the tool is given in SetUpTestSuite.
    SetDataDirectory(LEVORNE_SOURCE_DIR "/data");
    for (std::size_t n = 0; n < std::size(WindowsIconSizes); ++n) {
        const int size = WindowsIconSizes[n];
        SCOPED_TRACE("size " + std::to_string(size));
        // A 6-byte header, then 16 bytes per entry: the third entry starts at 38.
        const std::size_t entry = 6 + 16 * n;
        // The directory has one byte for each side, and the format writes 256 as 0, which the &
        // 0xFF yields.
        EXPECT_EQ(static_cast<std::uint8_t>(file.at(entry)), size & 0xFF);
        EXPECT_EQ(static_cast<std::uint8_t>(file.at(entry + 1)), size & 0xFF);
        EXPECT_EQ(Read16(file, entry + 6), 4u);
        const std::size_t image = Read32(file, entry + 12);
        ASSERT_LE(image + Read32(file, entry + 8), file.size());
        ASSERT_EQ(Read32(file, image), 40u);
        ASSERT_EQ(Read32(file, image + 4), static_cast<std::uint32_t>(size));
        // The height counts the colour rows and the mask rows together.
        ASSERT_EQ(Read32(file, image + 8), static_cast<std::uint32_t>(2 * size));
        ASSERT_EQ(Read16(file, image + 14), 4u);
        // The 40-byte header and a palette of 16 four-byte entries come first.
        const std::size_t colours = image + 40 + 16 * 4;
        // Rows are padded to four bytes: at size 48, 192 bits take 24 bytes here, and the mask's
        // 48 bits take 8 rather than 6.
        const std::size_t colourRow = static_cast<std::size_t>((size * 4 + 31) / 32 * 4);
        const std::size_t mask = colours + colourRow * static_cast<std::size_t>(size);
        const std::size_t maskRow = static_cast<std::size_t>((size + 31) / 32 * 4);
        const GameIcon drawn = MakeGameIcon(size);
        int wrong = 0;
        for (int y = 0; y < size; ++y) {
            const std::size_t row = static_cast<std::size_t>(size - 1 - y);
            for (int x = 0; x < size; ++x) {
                const auto packed = static_cast<std::uint8_t>(
                    file.at(colours + row * colourRow + static_cast<std::size_t>(x / 2)));
                // The left pixel of a pair is the high nibble: 0x2F holds 2, then 15.
                const int colour = x % 2 == 0 ? packed >> 4 : packed & 15;
                // The leftmost pixel is the highest bit: x = 10 tests 0x20 in the row's second
                // byte. A set bit means see-through.
                const bool clear = (static_cast<std::uint8_t>(file.at(
                                        mask + row * maskRow + static_cast<std::size_t>(x / 8))) &
                                    (0x80 >> (x % 8))) != 0;
                const int wanted = drawn.pixels[static_cast<std::size_t>(y * size + x)];
                // A pixel is wrong once, whether its colour, its mask bit or both disagree.
                wrong += colour != wanted || clear != (wanted == 0);
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels that differ from the drawing";
    }
}

} // namespace
