#pragma once
// Small bitmap files made to order for the loader's tests.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TestBitmap {
    std::uint16_t magic = 0x4D42;
    std::uint16_t reserved1 = 0;
    std::uint16_t reserved2 = 0;
    std::int32_t width = 16;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 4;
    std::uint32_t compression = 0;
    // Blue, green, red, reserved; only entry 0 is all zero, as the game's pictures have it.
    std::array<std::array<std::uint8_t, 4>, 16> palette = StandardTestPalette();
    // The stored rows, bottom row first, one hex digit a pixel; each row is padded with
    // zero nibbles to the row length, or taken as it is when it is longer or the width
    // gives no row length.
    std::vector<std::string> rows = {"0123456789ABCDEF", "FEDCBA9876543210"};

    static std::array<std::array<std::uint8_t, 4>, 16> StandardTestPalette();
};

// Half the width rounded up, then up to a multiple of 4.
int TestRowLength(std::int32_t width);
std::vector<std::uint8_t> BitmapBytes(const TestBitmap& bitmap);
// The pixel values of one stored row, padding included.
std::vector<int> RowPixels(const TestBitmap& bitmap, int row);
