#pragma once
// 16-colour Windows bitmap pictures, plotted pixel by pixel with one transparent colour.
#include "platform/short_text.h"

// Shows the picture whose bottom left pixel lands at (x, y). A file that cannot be opened
// is skipped in silence; a file that is not a usable bitmap shows a message at the current
// position.
void ShowBitmap(const ShortText& name, int x, int y);
