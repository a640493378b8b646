#include "tools/game_icons.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "game/scene.h"
#include "platform/graphics.h"

const int GameIconSizes[8] = {16, 22, 24, 32, 48, 64, 128, 256};

namespace {

// A square of the screen: its top left corner and its side.
struct Crop {
    int left, top, side;
};

// The gallows' top, the rope, the head, the body and both hands.
constexpr Crop FigureCrop = {0, 2, 272};
// The face with its hair and the knot, for the sizes where the whole figure would be a smear.
constexpr Crop HeadCrop = {104, 92, 76};
// Below this size the head alone is shown.
constexpr int SmallestFigureIcon = 48;

void DrawWholeFigure() {
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    ClearDevice();
    DrawGallows();
    DrawHead();
    DrawBody();
    DrawFirstArm();
    DrawSecondArm();
    DrawLeg();
}

// An icon pixel covers a box of screen pixels: it takes the box's most frequent ink colour
// when ink covers at least a third of the box, so that thin lines survive and the edges stay
// sharp in the screen's own colours.
std::uint8_t ShrinkBox(const Crop& crop, int size, int column, int row) {
    const int x0 = crop.left + column * crop.side / size;
    const int x1 = crop.left + (column + 1) * crop.side / size;
    const int y0 = crop.top + row * crop.side / size;
    const int y1 = crop.top + (row + 1) * crop.side / size;
    std::array<int, 16> counts{};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            ++counts[GetPixel(x, y) & 15];
        }
    }
    int ink = 0;
    std::uint8_t most = 0;
    int mostCount = 0;
    for (std::uint8_t colour = 1; colour < 16; ++colour) {
        ink += counts[colour];
        if (counts[colour] > mostCount) {
            most = colour;
            mostCount = counts[colour];
        }
    }
    const int box = (x1 - x0) * (y1 - y0);
    return ink > 0 && ink * 3 >= box ? most : 0;
}

// libpng reports its errors with longjmp, so this frame holds nothing that needs destroying.
bool WriteRows(png_structp png, png_infop info, std::FILE* file, const GameIcon& icon,
               std::uint8_t* row) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    const auto side = static_cast<png_uint_32>(icon.size);
    png_set_IHDR(png, info, side, side, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        palette[i].red = static_cast<png_byte>(StandardPalette[i] >> 16);
        palette[i].green = static_cast<png_byte>(StandardPalette[i] >> 8);
        palette[i].blue = static_cast<png_byte>(StandardPalette[i]);
    }
    png_set_PLTE(png, info, palette, 16);
    png_byte opacity[1] = {0};
    png_set_tRNS(png, info, opacity, 1, nullptr);
    png_write_info(png, info);
    const int rowBytes = (icon.size + 1) / 2;
    for (int y = 0; y < icon.size; ++y) {
        std::memset(row, 0, static_cast<std::size_t>(rowBytes));
        for (int x = 0; x < icon.size; ++x) {
            const std::uint8_t value = icon.pixels[static_cast<std::size_t>(y * icon.size + x)];
            row[x / 2] |= (x % 2 == 0) ? static_cast<std::uint8_t>(value << 4) : value;
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

GameIcon MakeGameIcon(int size) {
    DrawWholeFigure();
    const Crop& crop = size < SmallestFigureIcon ? HeadCrop : FigureCrop;
    GameIcon icon;
    icon.size = size;
    icon.pixels.resize(static_cast<std::size_t>(size * size));
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            icon.pixels[static_cast<std::size_t>(row * size + column)] =
                ShrinkBox(crop, size, column, row);
        }
    }
    return icon;
}

std::string GameIconFileName(int size) {
    return "levorne-" + std::to_string(size) + ".png";
}

bool WriteGameIcon(const std::string& path, const GameIcon& icon, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    std::vector<std::uint8_t> row(static_cast<std::size_t>((icon.size + 1) / 2));
    const bool written =
        png != nullptr && info != nullptr && WriteRows(png, info, file, icon, row.data());
    png_destroy_write_struct(&png, &info);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error = "cannot write the picture";
        return false;
    }
    return true;
}
