#pragma once
// SIGTERM, SIGINT and SIGHUP (the terminal closed) end the program at once with exit code 0,
// as closing the window does, wherever it is: waiting, polling, blocked in a read or an open,
// or waiting for a display server that does not answer. SIGPIPE never ends it: a write to a
// pipe nobody reads fails as any other write can, and is reported as one. On Windows,
// Ctrl+C, Ctrl+Break and the closing of the console the program runs in are its stop
// signals, taken on a thread of Windows's own.

// Catches the stop signals and ignores SIGPIPE; called first thing at start-up, before any
// device is opened.
void CatchStopSignals();
// Ends the program with exit code 0 when a stop signal came. Called wherever the program
// waits, and when a signal interrupted a read or an open.
void EndIfStopSignalled();
// Notes a stop signal; safe in a signal handler.
void NoteStopSignal();
// Ends the program from a thread of a backend's own that took a stop signal, whatever the
// game's thread is doing meanwhile: the tone log ends on silence and the process exits at
// once, without the game's ending, which may wait for the display.
[[noreturn]] void EndAtOnceOnStopSignal();
