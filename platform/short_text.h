#pragma once
// A line of text as the game handles it: bytes in code page 850, at most 255 of them.
#include <cstddef>
#include <string>

using ShortText = std::string;

constexpr std::size_t ShortTextMax = 255;
