#include "platform/system/text_screen.h"

// The DOS program cleared its text screen on the way out; a terminal today keeps the
// user's own lines, so there is nothing to clear.
void ClrScr() {}
