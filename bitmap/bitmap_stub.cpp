// Placeholder until the loader lands: pictures are skipped.
#include "bitmap/bitmap.h"

void ShowBitmap(ShortText, int, int) {}
