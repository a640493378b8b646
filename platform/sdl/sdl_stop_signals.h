#pragma once
// The stop signals while SDL runs: sdl_stop_signals_posix.cpp and sdl_stop_signals_windows.cpp.

// Before SDL starts a thread: a stop signal ends the program from a thread of its own.
void WatchStopSignalsForSdl();
