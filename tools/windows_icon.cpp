/*
 * Builds an icon file in memory and writes it to disk. The file is a 6-byte header, one 16-byte
 * directory entry per icon, then the images in the same order. Every number goes out low byte
 * first through Put16 and Put32, whatever the machine's own byte order.
 */
#include "tools/windows_icon.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/output_files.h"
#include "platform/video/graphics.h"

const int WindowsIconSizes[7] = {16, 24, 32, 48, 64, 128, 256};

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Rows of a bitmap are padded to four bytes.
std::uint32_t RowBytes(int bits) {
    // Rounds up to whole 32-bit words: a mask row 24 pixels wide takes 4 bytes, and its colour row
    // of 96 bits takes 12.
    return static_cast<std::uint32_t>((bits + 31) / 32 * 4);
}

// One icon as Windows keeps it: a bitmap header of twice the height (the colours, then the
// mask), the palette, the 4-bit colours and the 1-bit mask, both bottom row first.
std::vector<std::uint8_t> IconImage(const GameIcon& icon) {
    const int size = icon.size;
    const std::uint32_t colourRow = RowBytes(size * 4);
    const std::uint32_t maskRow = RowBytes(size);
    std::vector<std::uint8_t> image;
    // The 40-byte bitmap header opens with its own length; one plane, 4 bits a pixel and no
    // compression follow further down.
    Put32(image, 40);
    Put32(image, static_cast<std::uint32_t>(size));
    Put32(image, static_cast<std::uint32_t>(size * 2));
    Put16(image, 1);
    Put16(image, 4);
    Put32(image, 0);
    // The pixel data's size, colours and mask together: at size 16, (8 + 4) * 16 = 192 bytes.
    Put32(image, (colourRow + maskRow) * static_cast<std::uint32_t>(size));
    Put32(image, 0);
    Put32(image, 0);
    Put32(image, 16);
    Put32(image, 0);
    for (const std::uint32_t rgb : StandardPalette) {
        // Windows reads a palette entry as blue, green, red and a zero byte, so blue must be the
        // low byte of each colour.
        image.push_back(static_cast<std::uint8_t>(rgb));
        image.push_back(static_cast<std::uint8_t>(rgb >> 8));
        image.push_back(static_cast<std::uint8_t>(rgb >> 16));
        image.push_back(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(colourRow, 0);
        for (int x = 0; x < size; ++x) {
            // Two pixels share a byte, the left one in the high half; masking with 15 keeps a
            // colour out of its neighbour's half.
            const std::uint8_t colour = icon.pixels[static_cast<std::size_t>(y * size + x)] & 15;
            row[static_cast<std::size_t>(x / 2)] |= x % 2 == 0 ? colour << 4 : colour;
        }
        image.insert(image.end(), row.begin(), row.end());
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow, 0);
        for (int x = 0; x < size; ++x) {
            if (icon.pixels[static_cast<std::size_t>(y * size + x)] == 0) {
                // A set bit makes the pixel transparent. The leftmost pixel is the top bit, so x =
                // 10 sets 0x20 in byte 1.
                row[static_cast<std::size_t>(x / 8)] |= 0x80 >> (x % 8);
            }
        }
        image.insert(image.end(), row.begin(), row.end());
    }
    return image;
}

} // namespace

std::vector<std::uint8_t> WindowsIconFile(const std::vector<GameIcon>& icons) {
    std::vector<std::uint8_t> file;
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, static_cast<std::uint32_t>(icons.size()));
    std::vector<std::vector<std::uint8_t>> images;
    // The first image starts right after the directory: with seven icons at 6 + 16 * 7 = 118.
    // Images are held back until all entries are written, and offset grows by each one's size.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * icons.size());
    for (const GameIcon& icon : icons) {
        images.push_back(IconImage(icon));
        // A side of 256 is written as 0.
        file.push_back(static_cast<std::uint8_t>(icon.size & 0xFF));
        file.push_back(static_cast<std::uint8_t>(icon.size & 0xFF));
        file.push_back(16);
        file.push_back(0);
        Put16(file, 1);
        Put16(file, 4);
        Put32(file, static_cast<std::uint32_t>(images.back().size()));
        Put32(file, offset);
        offset += static_cast<std::uint32_t>(images.back().size());
    }
    for (const std::vector<std::uint8_t>& image : images) {
        file.insert(file.end(), image.begin(), image.end());
    }
    return file;
}

bool WriteWindowsIcon(const std::string& path, const std::vector<GameIcon>& icons,
                      std::string& error) {
    const std::vector<std::uint8_t> bytes = WindowsIconFile(icons);
    std::FILE* file = OpenOutputFile(path);
    if (file == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first in the test so that the file is closed even after a short write. Its own
    // result counts as well, since buffered bytes may reach the disk only then.
    if (std::fclose(file) != 0 || !written) {
        error = "cannot write the icon";
        return false;
    }
    return true;
}
