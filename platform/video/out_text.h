#pragma once
// OutText and the library's own text it draws: the default 8 x 8 style and the small stroked
// font, in the current text style and colour of graphics.h.
#include <string>

// Draws text with its top left at (x, y) of the viewport through PutPixel, in font
// DefaultFont or SmallFont at the given size; returns the width it advanced.
int DrawOutText(const std::string& text, int x, int y, int font, int size, int colour);
// Text at the current position in the current text style and colour; the current
// position then moves right by the text's width.
void OutText(const std::string& text);
