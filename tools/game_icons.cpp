#include "tools/game_icons.h"

#include <array>

#include "game/scene.h"
#include "platform/video/graphics.h"
#include "platform/video/png_writer.h"

const int GameIconSizes[8] = {16, 22, 24, 32, 48, 64, 128, 256};

const PageIconKind PageIcons[4] = {
    {"levorne-192.png", 192, PageIconLook::Any},
    {"levorne-512.png", 512, PageIconLook::Any},
    {"levorne-maskable-512.png", 512, PageIconLook::Maskable},
    {"levorne-apple-180.png", 180, PageIconLook::ToTheEdge},
};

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
// The largest icon drawn from the scene itself; larger ones double its pixels, so that every
// screen pixel keeps one size.
constexpr int LargestDrawnIcon = 256;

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

namespace {

// Each pixel becomes a square of factor * factor.
GameIcon Enlarge(const GameIcon& small, int factor) {
    GameIcon large;
    large.size = small.size * factor;
    large.pixels.resize(static_cast<std::size_t>(large.size * large.size));
    for (int row = 0; row < large.size; ++row) {
        for (int column = 0; column < large.size; ++column) {
            large.pixels[static_cast<std::size_t>(row * large.size + column)] =
                small.pixels[static_cast<std::size_t>((row / factor) * small.size +
                                                      column / factor)];
        }
    }
    return large;
}

// A launcher keeps at least the circle of 80 % of the side around the middle: the figure at
// half the side fits inside it, corners included, on opaque black.
GameIcon Maskable(int size) {
    const GameIcon figure = MakeGameIcon(size / 2);
    GameIcon icon;
    icon.size = size;
    icon.transparentBlack = false;
    icon.pixels.assign(static_cast<std::size_t>(size * size), 0);
    const int offset = (size - figure.size) / 2;
    for (int row = 0; row < figure.size; ++row) {
        for (int column = 0; column < figure.size; ++column) {
            icon.pixels[static_cast<std::size_t>((row + offset) * size + column + offset)] =
                figure.pixels[static_cast<std::size_t>(row * figure.size + column)];
        }
    }
    return icon;
}

} // namespace

GameIcon MakePageIcon(const PageIconKind& kind) {
    if (kind.look == PageIconLook::Maskable) {
        return Maskable(kind.size);
    }
    if (kind.look == PageIconLook::ToTheEdge) {
        GameIcon icon = MakeGameIcon(kind.size);
        icon.transparentBlack = false;
        return icon;
    }
    if (kind.size > LargestDrawnIcon && kind.size % LargestDrawnIcon == 0) {
        return Enlarge(MakeGameIcon(LargestDrawnIcon), kind.size / LargestDrawnIcon);
    }
    return MakeGameIcon(kind.size);
}

std::string GameIconFileName(int size) {
    return "levorne-" + std::to_string(size) + ".png";
}

bool WriteGameIcon(const std::string& path, const GameIcon& icon, std::string& error) {
    return WriteIndexedPng(path, icon.size, icon.size, icon.pixels.data(), error,
                           icon.transparentBlack);
}
