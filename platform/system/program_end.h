#pragma once
// How the program ends. Any piece of the program may end it; what must be closed on the
// way out is registered once at start-up, so the lower pieces never call up into it.

// Runs at EndProgram before the exit: silences the speaker, closes the screen.
void SetProgramEnding(void (*closeEverything)());
// Runs the ending, flushes the standard output and ends the process with exitCode.
[[noreturn]] void EndProgram(int exitCode);

#ifdef LEVORNE_COVERAGE
// A coverage build: gcov writes its counters as the process exits, and the stop signal's
// ending writes them itself before _exit. Two threads writing the same files at once spoil
// them (gcov's file locks keep out other processes only), so the one that writes holds this
// for good and the other waits here until the process has ended.
void HoldCoverageCounters();
#endif
