#pragma once
// The program's clock and its idle wait. Internal to the platform layer.
#include <cstdint>

// Microseconds since start-up: real in the window, virtual in headless runs, where only
// the program's waits and the script's waits move it.
std::uint64_t ProgramTimeUs();
void StartClock();
// Headless: moves the virtual clock on to a script step's time before the step runs.
void AdvanceVirtualClockTo(std::uint64_t us);
// Called by the mouse driver when a poll finds no press: sleeps until something can have
// happened (a window event, or the script's next step). Ends the program when a script
// has run out.
void WaitForInput();
