#pragma once
// How the program ends. Any piece of the program may end it; what must be closed on the
// way out is registered once at start-up, so the lower pieces never call up into it.

// Runs at EndProgram before the exit: silences the speaker, closes the screen.
void SetProgramEnding(void (*closeEverything)());
// Runs the ending, flushes the standard output and ends the process with exitCode.
[[noreturn]] void EndProgram(int exitCode);
