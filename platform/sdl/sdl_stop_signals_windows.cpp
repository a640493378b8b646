// The console's stops end the program from their own thread (stop_signals_windows.cpp),
// whether a window is open or not: the window has nothing to add.
#include "platform/sdl/sdl_devices.h"

void WatchStopSignalsForSdl() {}
