#pragma once
// How the program sleeps: on the devices' event wait, so that a waiting game costs no CPU yet
// still counts presses, notices a closed window or a stop signal, and plays the script's
// steps at their own time. Internal to the platform layer.
#include <cstdint>

// Sleeps until the clock reaches untilUs, waking for events and the script's next step.
// Called by WaitMicroseconds.
void WaitUntilUs(std::uint64_t untilUs);
// Sleeps until something can have happened (an event, or the script's next step); a script
// that has run out ends the program. Called by the mouse driver's poll when no press is
// pending.
void WaitForInput();
