#pragma once
// Waiting, and the program's own clock.
#include <cstdint>

// Blocks for the given number of microseconds, still handling window events (presses are
// counted, a closed window ends the program). Called by the game's WaitMs.
void WaitMicroseconds(std::uint32_t microseconds);
// Milliseconds since start-up: real in the window, virtual in headless runs.
std::uint64_t ProgramTimeMs();
