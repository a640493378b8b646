#pragma once
// Text in the run-length faces: heavy upright block letters in three sizes.
#include "platform/short_text.h"

// x, y: the top-left point of the first cell (y is the top of the capitals).
// colour goes to PutPixel unchanged; spacing is added to every advance.
void DrawRunTextSmall(ShortText text, int x, int y, int colour, int spacing);
void DrawRunTextMedium(ShortText text, int x, int y, int colour, int spacing);
void DrawRunTextLarge(ShortText text, int x, int y, int colour, int spacing);
