#pragma once
// Pictures of the screen as 4-bit indexed PNG files with the standard palette.
#include <cstdint>
#include <string>

// pixels: width * height palette indices 0 to 15, row by row. False with a reason on failure.
// With colourZeroTransparent, black is left see-through (the program's icons).
bool WriteIndexedPng(const std::string& path, int width, int height, const std::uint8_t* pixels,
                     std::string& error, bool colourZeroTransparent = false);
