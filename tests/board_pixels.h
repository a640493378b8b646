#pragma once
// The playing screen's pixels that a window must show, and why each has its colour: read from
// a window of the Linux build and of the Windows build under wine alike.
#include <cstdint>
#include <vector>

namespace window_colours {
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Red = 0xAA0000;
constexpr std::uint32_t DarkGrey = 0x555555;
constexpr std::uint32_t LightGrey = 0xAAAAAA;
constexpr std::uint32_t White = 0xFFFFFF;
} // namespace window_colours

// The 0xRRGGBB of a palette index, as a window shows it.
std::uint32_t PaletteColour(std::uint8_t index);

// A screen pixel of the playing screen, its colour at 24 bits a pixel, and why it has it.
struct BoardPixel {
    int x, y;
    std::uint32_t colour;
    const char* why;
};
extern const std::vector<BoardPixel> BoardPixels;
