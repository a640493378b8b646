#pragma once
// SIGTERM, SIGINT and SIGHUP (the terminal closed) end the program at once with exit code 0,
// as closing the window does, wherever it is: waiting, polling, blocked in a read or an open,
// or waiting for a display server that does not answer. SIGPIPE never ends it: a write to a
// pipe nobody reads fails as any other write can, and is reported as one. On Windows,
// Ctrl+C, Ctrl+Break and the closing of the console the program runs in are its stop
// signals, taken on a thread of Windows's own. How they are caught is start-up's
// (platform/start/signal_catching.h); here is only the note that one came.

// Ends the program with exit code 0 when a stop signal came. Called wherever the program
// waits, and when a signal interrupted a read or an open.
void EndIfStopSignalled();
// Notes a stop signal; safe in a signal handler.
void NoteStopSignal();
