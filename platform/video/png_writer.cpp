#include "platform/video/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/video/graphics.h"

namespace {

// libpng reports its errors with longjmp, so this frame holds nothing that needs destroying.
bool WritePicture(png_structp png, png_infop info, std::FILE* file, int width, int height,
                  const std::uint8_t* pixels, bool colourZeroTransparent, std::uint8_t* row) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        palette[i].red = static_cast<png_byte>(StandardPalette[i] >> 16);
        palette[i].green = static_cast<png_byte>(StandardPalette[i] >> 8);
        palette[i].blue = static_cast<png_byte>(StandardPalette[i]);
    }
    png_set_PLTE(png, info, palette, 16);
    png_byte opacity[1] = {0};
    if (colourZeroTransparent) {
        png_set_tRNS(png, info, opacity, 1, nullptr);
    }
    png_write_info(png, info);
    const int rowBytes = (width + 1) / 2;
    for (int y = 0; y < height; ++y) {
        std::memset(row, 0, static_cast<std::size_t>(rowBytes));
        for (int x = 0; x < width; ++x) {
            const std::uint8_t value = pixels[y * width + x] & 15;
            row[x / 2] |= (x % 2 == 0) ? static_cast<std::uint8_t>(value << 4) : value;
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

bool WriteIndexedPng(const std::string& path, int width, int height, const std::uint8_t* pixels,
                     std::string& error, bool colourZeroTransparent) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    std::vector<std::uint8_t> row(static_cast<std::size_t>((width + 1) / 2));
    const bool written =
        png != nullptr && info != nullptr &&
        WritePicture(png, info, file, width, height, pixels, colourZeroTransparent, row.data());
    png_destroy_write_struct(&png, &info);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error = "cannot write the picture";
        return false;
    }
    return true;
}
