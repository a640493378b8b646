#pragma once
// SIGTERM and SIGINT end the program at once with exit code 0, as closing the window does,
// wherever it is: waiting, polling, or blocked in a read.

// Catches both signals; called first thing at start-up, before any device is opened.
void CatchStopSignals();
// Ends the program with exit code 0 when a stop signal came. Called wherever the program
// waits, and when a signal interrupted a read.
void EndIfStopSignalled();
// Notes a stop signal taken by a thread of a backend's own; safe in a signal handler.
void NoteStopSignal();
