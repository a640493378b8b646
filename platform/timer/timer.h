#pragma once
// Waiting, and the program's own clock. A wait sleeps on the devices' event wait, so that a
// waiting game costs no CPU yet still counts presses, notices a closed window or a stop signal,
// and plays the script's steps at their own time.
#include <cstdint>

// Blocks for the given number of microseconds, still handling window events (presses are
// counted, a closed window ends the program). Called by the game's WaitMs.
void WaitMicroseconds(std::uint32_t microseconds);
// Milliseconds since start-up: real in the window, virtual in headless runs.
std::uint64_t ProgramTimeMs();
// Microseconds since start-up, for the platform's own timing: real in the window, virtual in
// headless runs, where only the program's waits and the script's waits move it.
std::uint64_t ProgramTimeUs();

// Internal to the platform layer.
// Sleeps until the clock reaches untilUs, waking for events and the script's next step.
// Called by WaitMicroseconds.
void WaitUntilUs(std::uint64_t untilUs);
// Sleeps until something can have happened (an event, or the script's next step); a script
// that has run out ends the program. Called by the mouse driver's poll when no press is
// pending.
void WaitForInput();
