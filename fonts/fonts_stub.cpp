// Placeholder until the faces are drawn: the texts take no room and draw nothing.
#include "fonts/run_text.h"
#include "fonts/shade_text.h"

void DrawRunTextSmall(ShortText, int, int, int, int) {}
void DrawRunTextMedium(ShortText, int, int, int, int) {}
void DrawRunTextLarge(ShortText, int, int, int, int) {}
void DrawShadeTextSmall(ShortText, int, int, int, int, int) {}
void DrawShadeTextLarge(ShortText, int, int, int, int, int) {}
