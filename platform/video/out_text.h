#pragma once
// The library's own text for OutText: the default 8 x 8 style and the small stroked font.
#include <string>

// Draws text with its top left at (x, y) of the viewport through PutPixel, in font
// DefaultFont or SmallFont at the given size; returns the width it advanced.
int DrawOutText(const std::string& text, int x, int y, int font, int size, int colour);
