#pragma once
// The standard input, output and error of the process. One that the program was started
// without ("levorne >&-") is opened on /dev/null, so that no file opened later (a data file,
// the tone log, a shot) takes its number and receives what was meant for it. On Windows
// they are opened on NUL: a program started from Explorer has none.

// Called first at start-up, before any file is opened.
void OpenClosedStandardStreams();
// True when the standard output, or the error, was closed when the program started.
bool StandardOutputWasClosed();
bool StandardErrorWasClosed();
