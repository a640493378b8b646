// The committed pictures of the hanged figure: what their generator makes, in the format the
// loader reads, and fitted to the gallows where the game shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bitmap/bitmap.h"
#include "game/scene.h"
#include "platform/files/data_folder.h"
#include "platform/video/graphics.h"
#include "tests/screen_picture.h"
#include "tools/figure_pictures.h"

namespace {

constexpr int FigureAreaRight = 249;
constexpr int RopeEnd = 95;
constexpr double RopeMiddle = 140.5; // thick lines at x 140 and 141 cover 139 to 142

std::vector<std::uint8_t> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t LongInt(const std::vector<std::uint8_t>& file, std::size_t offset) {
    return file[offset] | file[offset + 1] << 8 | file[offset + 2] << 16 |
           static_cast<std::uint32_t>(file[offset + 3]) << 24;
}

int Word(const std::vector<std::uint8_t>& file, std::size_t offset) {
    return file[offset] | file[offset + 1] << 8;
}

// Ink touching ink, diagonals included, counts as one piece.
int PiecesOfInk() {
    std::vector<bool> seen(ScreenWidth * ScreenHeight, false);
    int pieces = 0;
    for (int start = 0; start < ScreenWidth * ScreenHeight; ++start) {
        if (ScreenPixels()[start] == 0 || seen[start]) {
            continue;
        }
        ++pieces;
        std::vector<int> stack = {start};
        seen[start] = true;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % ScreenWidth + dx;
                    const int y = at / ScreenWidth + dy;
                    if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) {
                        continue;
                    }
                    const int next = y * ScreenWidth + x;
                    if (ScreenPixels()[next] != 0 && !seen[next]) {
                        seen[next] = true;
                        stack.push_back(next);
                    }
                }
            }
        }
    }
    return pieces;
}

class FigurePicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDataDirectory(LEVORNE_PICTURES_DIR);
        SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
        ClearDevice();
    }
    const std::vector<FigurePicture> pictures = MakeFigurePictures();
};

TEST_F(FigurePicturesTest, TheCommittedFilesAreTheGeneratorsOutput) {
    for (const FigurePicture& picture : pictures) {
        EXPECT_TRUE(ReadWhole(std::string(LEVORNE_PICTURES_DIR) + "/" + picture.name) ==
                    picture.file)
            << picture.name << " differs from what tools/make_pictures writes";
    }
}

TEST_F(FigurePicturesTest, EachIsThe16ColourFormatWithBlackTransparent) {
    for (const FigurePicture& picture : pictures) {
        const std::vector<std::uint8_t>& file = picture.file;
        ASSERT_GE(file.size(), 118u) << picture.name;
        const auto width = static_cast<std::int32_t>(LongInt(file, 18));
        const auto height = static_cast<std::int32_t>(LongInt(file, 22));
        EXPECT_EQ(Word(file, 0), 0x4D42) << picture.name;
        EXPECT_EQ(LongInt(file, 2), file.size()) << picture.name;
        EXPECT_EQ(LongInt(file, 10), 118u) << picture.name;
        EXPECT_EQ(LongInt(file, 14), 40u) << picture.name;
        EXPECT_EQ(Word(file, 26), 1) << picture.name;
        EXPECT_EQ(Word(file, 28), 4) << picture.name;
        EXPECT_EQ(LongInt(file, 30), 0u) << picture.name;
        // Widths of whole bytes of 4-byte rows: no padding nibble is plotted.
        EXPECT_EQ(width % 8, 0) << picture.name;
        EXPECT_EQ(file.size(), 118u + static_cast<std::size_t>(width / 2 * height)) << picture.name;
        for (int entry = 0; entry < 16; ++entry) {
            const std::uint32_t bgr = LongInt(file, 54 + 4 * entry);
            EXPECT_EQ(bgr, StandardPalette[entry]) << picture.name << " entry " << entry;
        }
        // Every nibble the loader plots lies in the figure area.
        EXPECT_GE(picture.anchorX, 0) << picture.name;
        EXPECT_LE(picture.anchorX + width - 1, FigureAreaRight) << picture.name;
        EXPECT_LE(picture.anchorY, ScreenHeight - 1) << picture.name;
    }
}

// Stage by stage, as wrong picks add them: each part touches the figure already hanging, so
// nothing floats, and the whole figure stays in the figure area.
TEST_F(FigurePicturesTest, EachPartHangsFromWhatCameBefore) {
    DrawGallows();
    ASSERT_EQ(PiecesOfInk(), 1);
    const InkBox gallows = BoxOfInk();
    for (const FigurePicture& picture : pictures) {
        const std::vector<std::uint8_t> before(ScreenPixels(),
                                               ScreenPixels() + ScreenWidth * ScreenHeight);
        ShowBitmap(picture.name, picture.anchorX, picture.anchorY);
        EXPECT_FALSE(std::equal(before.begin(), before.end(), ScreenPixels()))
            << picture.name << " drew nothing";
        EXPECT_EQ(PiecesOfInk(), 1) << picture.name << " does not touch the figure";
    }
    const InkBox figure = BoxOfInk();
    EXPECT_LE(figure.right, FigureAreaRight);
    EXPECT_EQ(figure.top, gallows.top);
    EXPECT_EQ(figure.left, gallows.left);
}

// The head alone under the rope: its crown at the rope's end, its middle on the rope.
TEST_F(FigurePicturesTest, TheHeadHangsCentredUnderTheRope) {
    const FigurePicture& head = pictures.front();
    ASSERT_EQ(head.name, "tete.bmp");
    ShowBitmap(head.name, head.anchorX, head.anchorY);
    const InkBox box = BoxOfInk();
    EXPECT_EQ(box.top, RopeEnd + 1);
    EXPECT_NEAR((box.left + box.right) / 2.0, RopeMiddle, 1.0);
    for (int x = 139; x <= 142; ++x) {
        EXPECT_NE(GetPixel(x, RopeEnd + 1), 0) << x;
    }
}

// The body and the legs hang on the same line as the head; the arms reach out evenly.
TEST_F(FigurePicturesTest, TheFigureIsUpright) {
    for (const FigurePicture& picture : pictures) {
        ClearDevice();
        ShowBitmap(picture.name, picture.anchorX, picture.anchorY);
        const InkBox box = BoxOfInk();
        if (picture.name == "corps.bmp" || picture.name == "jambe.bmp") {
            EXPECT_NEAR((box.left + box.right) / 2.0, RopeMiddle, 1.0) << picture.name;
        }
    }
    ClearDevice();
    ShowBitmap("bras1.bmp", pictures[2].anchorX, pictures[2].anchorY);
    const InkBox first = BoxOfInk();
    ClearDevice();
    ShowBitmap("bras2.bmp", pictures[3].anchorX, pictures[3].anchorY);
    const InkBox second = BoxOfInk();
    EXPECT_NEAR(RopeMiddle - first.left, second.right - RopeMiddle, 4.0);
}

// On the title screen the head stands below "LE VORNE" (rows 101 to 150) and on the screen.
TEST_F(FigurePicturesTest, TheTitleHeadClearsTheTitle) {
    ShowBitmap("tete.bmp", 190, 290);
    const InkBox box = BoxOfInk();
    EXPECT_GT(box.top, 150);
    EXPECT_LE(box.bottom, 290);
    EXPECT_GE(box.left, 0);
    EXPECT_LT(box.right, ScreenWidth);
}

} // namespace
