// Placeholder until the run-length faces are drawn: the texts draw nothing.
#include "fonts/run_text.h"

void DrawRunTextSmall(ShortText, int, int, int, int) {}
void DrawRunTextMedium(ShortText, int, int, int, int) {}
void DrawRunTextLarge(ShortText, int, int, int, int) {}
