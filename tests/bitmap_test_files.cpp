/*
 * Builds small 4-bit bitmap files in memory, field by field and low byte first. BitmapBytes writes
 * the headers and the palette, then packs the pixel values that RowPixels makes from each row's
 * hex digits. Header fields come straight from the TestBitmap and are not checked, so a test can
 * ask for a malformed file.
 */
#include "tests/bitmap_test_files.h"

#include <algorithm>

#include "platform/video/graphics.h"

namespace {

void PutWord(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutLongInt(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    PutWord(bytes, value & 0xFFFF);
    PutWord(bytes, value >> 16);
}

// Expects 0-9 or capital A-F: 'C' gives 12, while a small 'a' would give 42.
int HexDigit(char c) {
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

} // namespace

std::array<std::array<std::uint8_t, 4>, 16> TestBitmap::StandardTestPalette() {
    std::array<std::array<std::uint8_t, 4>, 16> palette{};
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t rgb = StandardPalette[i];
        palette[i] = {static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb >> 16), 0};
    }
    return palette;
}

// The sum is made in 64 bits so that the largest width cannot overflow. Width 9 needs 5 bytes, and
// (5 + 3) / 4 * 4 makes 8.
int TestRowLength(std::int32_t width) {
    return static_cast<int>(((std::int64_t{width} + 1) / 2 + 3) / 4 * 4);
}

std::vector<int> RowPixels(const TestBitmap& bitmap, int row) {
    const std::string& digits = bitmap.rows[row];
    // A width that gives no usable row length leaves the digits as they are.
    const bool usableWidth = bitmap.width >= 0 && bitmap.width <= 131064;
    const std::size_t padded =
        usableWidth ? 2 * static_cast<std::size_t>(TestRowLength(bitmap.width)) : 0;
    // The count must be even, because BitmapBytes takes the pixels in pairs. Three digits at width
    // 3 become 8 nibbles, a row of 4 bytes.
    const std::size_t nibbles = std::max<std::size_t>(digits.size() + digits.size() % 2, padded);
    std::vector<int> pixels(nibbles, 0);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        pixels[i] = HexDigit(digits[i]);
    }
    return pixels;
}

std::vector<std::uint8_t> BitmapBytes(const TestBitmap& bitmap) {
    std::vector<std::uint8_t> bytes;
    PutWord(bytes, bitmap.magic);
    PutLongInt(bytes, 0);
    PutWord(bytes, bitmap.reserved1);
    PutWord(bytes, bitmap.reserved2);
    // The pixels start after 14 bytes of file header, 40 of info header and 16 palette entries of
    // 4 bytes.
    PutLongInt(bytes, 118);
    PutLongInt(bytes, 40);
    PutLongInt(bytes, static_cast<std::uint32_t>(bitmap.width));
    PutLongInt(bytes, static_cast<std::uint32_t>(bitmap.height));
    PutWord(bytes, bitmap.planes);
    PutWord(bytes, bitmap.bitCount);
    PutLongInt(bytes, bitmap.compression);
    for (int i = 0; i < 5; ++i) {
        PutLongInt(bytes, 0);
    }
    for (const auto& entry : bitmap.palette) {
        bytes.insert(bytes.end(), entry.begin(), entry.end());
    }
    for (std::size_t row = 0; row < bitmap.rows.size(); ++row) {
        const std::vector<int> pixels = RowPixels(bitmap, static_cast<int>(row));
        for (std::size_t i = 0; i < pixels.size(); i += 2) {
            bytes.push_back(static_cast<std::uint8_t>(pixels[i] << 4 | pixels[i + 1]));
        }
    }
    return bytes;
}
