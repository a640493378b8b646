#pragma once
// Text in the shaded faces: plain bold sans-serif letters drawn with a dither or a shading code.
#include "platform/short_text.h"

// colourA 0 to 255: dither from colourA at the top to colourB at the bottom;
// 256 to 261: shade the screen's own pixels, bounded by colourB; anything else draws nothing.
void DrawShadeTextSmall(ShortText text, int x, int y, int colourA, int colourB, int spacing);
void DrawShadeTextLarge(ShortText text, int x, int y, int colourA, int colourB, int spacing);
