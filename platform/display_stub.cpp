// Temporary: no screen yet.
#include "platform/display.h"
void OpenDisplay() {}
void CloseDisplay() {}
void ShowScreenIfChanged() {}
void HandleWindowEvents(std::int64_t) {}
