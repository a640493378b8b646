// 16-colour Windows bitmaps: the 54-byte header, the palette only for its transparent index,
// then the rows bottom-up, each nibble a palette index of the screen plotted on its own.
#include "bitmap/bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/files/byte_files.h"
#include "platform/system/message_line.h"
#include "platform/video/graphics.h"
#include "platform/video/out_text.h"

namespace {

constexpr std::size_t HeaderSize = 54;
constexpr std::size_t PaletteEntries = 16;
constexpr std::size_t PaletteEntrySize = 4;
constexpr std::uint16_t BitmapMagic = 19778; // "BM"
// No pixel value can equal it, so with no all-zero palette entry every pixel is plotted.
constexpr int NoTransparentIndex = 16;
// Rows are handled in 16 bits; a longer row is no picture this loader can show.
constexpr std::int64_t LongestRow = 0xFFFF;

using BitmapHeader = std::uint8_t[HeaderSize];

std::uint16_t Word(const BitmapHeader& header, std::size_t offset) {
    return static_cast<std::uint16_t>(header[offset] | header[offset + 1] << 8);
}

std::int32_t LongInt(const BitmapHeader& header, std::size_t offset) {
    const std::uint32_t value = static_cast<std::uint32_t>(header[offset]) |
                                static_cast<std::uint32_t>(header[offset + 1]) << 8 |
                                static_cast<std::uint32_t>(header[offset + 2]) << 16 |
                                static_cast<std::uint32_t>(header[offset + 3]) << 24;
    return static_cast<std::int32_t>(value);
}

std::int32_t PictureWidth(const BitmapHeader& header) {
    return LongInt(header, 18);
}
std::int32_t PictureHeight(const BitmapHeader& header) {
    return LongInt(header, 22);
}

// Half the width rounded up, then up to a whole number of 4-byte words.
std::int64_t RowLength(std::int32_t width) {
    const std::int64_t bytes = (static_cast<std::int64_t>(width) + 1) / 2;
    return (bytes + 3) / 4 * 4;
}

bool IsValidBitmap(const BitmapHeader& header) {
    // A negative width has no row length; a row past 16 bits would wrap to a wrong one.
    return Word(header, 0) == BitmapMagic && Word(header, 6) == 0 && Word(header, 8) == 0 &&
           Word(header, 26) == 1 && PictureWidth(header) >= 0 &&
           RowLength(PictureWidth(header)) <= LongestRow;
}

bool IsCompressed(const BitmapHeader& header) {
    return LongInt(header, 30) != 0;
}

// A short picture is drawn as far as it goes rather than ending the game.
void ReportShortPicture(const ByteFile& file, const char* outcome) {
    WriteLine(stderr, file.name + ": the picture ends early or cannot be read; " + outcome);
}

void PlotRow(const std::vector<std::uint8_t>& row, int x, int y, int transparent) {
    int column = x;
    for (const std::uint8_t pair : row) {
        for (const int colour : {pair >> 4, pair & 15}) {
            if (colour != transparent) {
                PutPixel(column, y, colour);
            }
            ++column;
        }
    }
}

// Reads on from just after the header: the palette, then the rows straight after it. The
// palette's colours are never applied; the screen's own palette gives each index its colour.
void PlotBitmap(ByteFile& file, const BitmapHeader& header, std::int16_t x, std::int16_t y) {
    if (static_cast<unsigned>(GetMaxColor()) < 15) {
        OutText("This machine does not support 4 bit color.");
        return;
    }
    int transparent = NoTransparentIndex;
    for (std::size_t index = 0; index < PaletteEntries; ++index) {
        std::uint8_t entry[PaletteEntrySize];
        if (ReadBytes(file, entry, sizeof entry) != sizeof entry) {
            ReportShortPicture(file, "nothing drawn");
            return;
        }
        if (entry[0] == 0 && entry[1] == 0 && entry[2] == 0 && entry[3] == 0) {
            transparent = static_cast<int>(index);
        }
    }
    const auto rowLength = static_cast<std::uint16_t>(RowLength(PictureWidth(header)));
    // Held in 16 bits like the anchor, so a height past the 16-bit range wraps round.
    const auto topRow =
        static_cast<std::int16_t>(std::int64_t{y} + 1 - std::int64_t{PictureHeight(header)});
    std::vector<std::uint8_t> row(rowLength);
    for (int screenRow = y; screenRow >= topRow; --screenRow) {
        if (!row.empty() && ReadBytes(file, row.data(), row.size()) != row.size()) {
            ReportShortPicture(file, "drawn up to its last full row");
            return;
        }
        PlotRow(row, x, screenRow, transparent);
    }
}

} // namespace

void ShowBitmap(const ShortText& name, int x, int y) {
    ByteFile file;
    if (!OpenByteFile(file, name)) {
        return;
    }
    BitmapHeader header;
    if (ReadBytes(file, header, sizeof header) != sizeof header) {
        ReportShortPicture(file, "nothing drawn");
    } else if (!IsValidBitmap(header)) {
        OutText("Not a valid Windows BitMap File.");
    } else if (IsCompressed(header)) {
        OutText("Cannot read compressed files.");
    } else {
        PlotBitmap(file, header, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    }
    if (!CloseByteFile(file)) {
        WriteLine(stderr, name + ": the picture cannot be closed");
    }
}
