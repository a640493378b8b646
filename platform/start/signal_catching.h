#pragma once
// How the stop signals (platform/system/stop_signals.h) are caught, and how a backend's own
// thread that took one ends the program.

// Catches the stop signals and ignores SIGPIPE; called first thing at start-up, before any
// device is opened.
void CatchStopSignals();
// Ends the program from a thread of a backend's own that took a stop signal, whatever the
// game's thread is doing meanwhile: the tone log ends on silence and the process exits at
// once, without the game's ending, which may wait for the display.
[[noreturn]] void EndAtOnceOnStopSignal();
