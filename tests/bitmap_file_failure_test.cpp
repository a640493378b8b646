// The loader over a file layer of its own, which can fail a read or a close on demand and
// records how the loader reads. These take the place of the platform's byte-file procedures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "bitmap/bitmap.h"
#include "platform/files/byte_files.h"
#include "platform/video/graphics.h"
#include "tests/bitmap_test_files.h"
#include "tests/screen_picture.h"

namespace {

// Stands for the one file behind any name the loader asks for, and keeps count of what the loader
// does with it. Opening does not set position back to the start, so each picture shown needs a new
// FakeFile.
struct FakeFile {
    std::vector<std::uint8_t> contents;
    // Offset in contents from which reads come back short; the default lies past any file, so
    // nothing is cut.
    std::size_t failReadsFrom = std::numeric_limits<std::size_t>::max();
    bool failClose = false;
    std::size_t position = 0;
    std::vector<std::size_t> reads;
    int opens = 0;
    int closes = 0;
};
FakeFile Fake;

} // namespace

// Outside the unnamed namespace, so that the loader's calls link to these three procedures.
bool OpenByteFile(ByteFile& file, const std::string& name) {
    file.name = name;
    ++Fake.opens;
    return true;
}

std::size_t ReadBytes(ByteFile&, void* buffer, std::size_t count) {
    Fake.reads.push_back(count);
    const std::size_t end = std::min(Fake.contents.size(), Fake.failReadsFrom);
    // Bytes left before the end or the failing offset, whichever comes first. With the limit at
    // 138, a read of 8 at 134 gives 4. At or past the limit it gives 0, and the comparison keeps
    // end - position from wrapping below zero.
    const std::size_t given = Fake.position >= end ? 0 : std::min(count, end - Fake.position);
    std::memcpy(buffer, Fake.contents.data() + Fake.position, given);
    Fake.position += given;
    return given;
}

bool CloseByteFile(ByteFile&) {
    ++Fake.closes;
    return !Fake.failClose;
}

namespace {

class FileFailureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears the contents, failure settings and counts left by the test before.
        Fake = FakeFile{};
        SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
        ClearDevice();
    }
    std::string Show(const std::string& name) {
        ::testing::internal::CaptureStderr();
        ShowBitmap(name, 100, 50);
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(FileFailureTest, HeaderPaletteAndEachRowAreOneReadEach) {
    TestBitmap bitmap;
    bitmap.width = 20; // rows of 12 bytes
    bitmap.height = 3;
    bitmap.rows = {"1", "2", "3"};
    Fake.contents = BitmapBytes(bitmap);
    EXPECT_EQ(Show("bras1.bmp"), "");
    // 54 bytes of header, then 16 palette entries of 4, then 3 rows of 12: 20 pixels take 10
    // bytes, rounded up to a multiple of 4.
    std::vector<std::size_t> expected = {54};
    expected.insert(expected.end(), 16, 4);
    expected.insert(expected.end(), 3, 12);
    EXPECT_EQ(Fake.reads, expected);
    EXPECT_EQ(Fake.closes, 1);
    EXPECT_EQ(Pixel(100, 48), 3);
}

TEST_F(FileFailureTest, AFailedCloseIsOneLineAndThePictureStays) {
    Fake.contents = BitmapBytes(TestBitmap{});
    Fake.failClose = true;
    const std::string said = Show("jambe.bmp");
    EXPECT_EQ(said.rfind("jambe.bmp: ", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_EQ(Pixel(101, 50), 1);
    EXPECT_EQ(Pixel(100, 49), 15);
}

TEST_F(FileFailureTest, AReadErrorInARowKeepsTheRowsBefore) {
    TestBitmap bitmap;
    bitmap.height = 3;
    bitmap.rows = {"1", "2", "3"};
    Fake.contents = BitmapBytes(bitmap);
    // After the 118 bytes of header and palette this lets two rows of 8 and half of the third
    // through; the half row must not be drawn.
    Fake.failReadsFrom = 118 + 8 + 8 + 4;
    const std::string said = Show("bras2.bmp");
    EXPECT_EQ(said.rfind("bras2.bmp: ", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_EQ(Pixel(100, 50), 1);
    EXPECT_EQ(Pixel(100, 49), 2);
    EXPECT_EQ(Pixel(100, 48), 0);
    EXPECT_EQ(Fake.closes, 1);
}

// Whatever ends the picture, the file it opened is closed once.
TEST_F(FileFailureTest, EveryWayOutClosesTheFile) {
    struct Case {
        const char* name;
        void (*spoil)(TestBitmap&);
        std::size_t failReadsFrom;
    };
    // The offsets 20, 60 and 120 fall inside the header (0 to 53), the palette (54 to 117) and the
    // first row (from 118).
    const Case cases[] = {
        {"shown", [](TestBitmap&) {}, std::numeric_limits<std::size_t>::max()},
        {"not a bitmap", [](TestBitmap& b) { b.magic = 0; },
         std::numeric_limits<std::size_t>::max()},
        {"compressed", [](TestBitmap& b) { b.compression = 2; },
         std::numeric_limits<std::size_t>::max()},
        {"header short", [](TestBitmap&) {}, 20},
        {"palette short", [](TestBitmap&) {}, 60},
        {"row short", [](TestBitmap&) {}, 120},
    };
    for (const Case& c : cases) {
        Fake = FakeFile{};
        TestBitmap bitmap;
        c.spoil(bitmap);
        Fake.contents = BitmapBytes(bitmap);
        Fake.failReadsFrom = c.failReadsFrom;
        Show("tete.bmp");
        EXPECT_EQ(Fake.opens, 1) << c.name;
        EXPECT_EQ(Fake.closes, 1) << c.name;
    }
}

} // namespace
