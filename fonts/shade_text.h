#pragma once
// Text in the shaded faces: plain bold sans-serif letters drawn with a dither or a shading code.
#include "platform/short_text.h"

struct ShadeFace;

// Values of colourA that shade the pixels already on the screen instead of painting them;
// colourB is then the limit the shading stops at.
constexpr int ShadeLower1 = 256;
constexpr int ShadeRaise1 = 257;
constexpr int ShadeLower2 = 258;
constexpr int ShadeRaise2 = 259;
constexpr int ShadeLower4 = 260;
constexpr int ShadeRaise4 = 261;

// colourA 0 to 255: dither from colourA at the top to colourB at the bottom;
// ShadeLower1 to ShadeRaise4: shade the screen's own pixels, bounded by colourB;
// anything else draws nothing but still moves the pen.
// y is the top of the capitals; x the left of the first cell. The small face draws "Fin"
// on the end button, the large one the masked and the revealed word.
void DrawShadeTextSmall(ShortText text, int x, int y, int colourA, int colourB, int spacing);
void DrawShadeTextLarge(ShortText text, int x, int y, int colourA, int colourB, int spacing);
// Draws text in face (fonts/shade_faces.h) with the colour rule of DrawShadeTextSmall/Large.
// The text is the renderer's own copy; the caller's never changes.
void DrawShadeText(const ShadeFace& face, ShortText text, int x, int y, int colourA, int colourB,
                   int spacing);
