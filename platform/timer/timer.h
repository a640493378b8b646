#pragma once
// Waiting, and the program's own clock.
#include <cstdint>

// Blocks for the given number of microseconds, still handling window events (presses are
// counted, a closed window ends the program). Called by the game's WaitMs.
void WaitMicroseconds(std::uint32_t microseconds);
// Milliseconds since start-up: real in the window, virtual in headless runs.
std::uint64_t ProgramTimeMs();
// Microseconds since start-up, for the platform's own timing: real in the window, virtual in
// headless runs, where only the program's waits and the script's waits move it.
std::uint64_t ProgramTimeUs();
