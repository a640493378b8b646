// Placeholder until the shaded faces are drawn: the texts draw nothing.
#include "fonts/shade_text.h"

void DrawShadeTextSmall(ShortText, int, int, int, int, int) {}
void DrawShadeTextLarge(ShortText, int, int, int, int, int) {}
