// The console's stops end the program from their own thread
// (platform/start/signal_catching_windows.cpp), whether a window is open or not: the window has
// nothing to add.
#include "platform/sdl/sdl_stop_signals.h"

void WatchStopSignalsForSdl() {}
