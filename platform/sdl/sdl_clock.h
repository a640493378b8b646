#pragma once
// The window's real clock, which the events' wait and the audio stream read as the table does.
#include <cstdint>

// Microseconds since the clock was started (since the program's start until then); never
// less than the last reading, however the steady clock jumps.
std::uint64_t SdlNowUs();
// Starts the clock again from 0; called as SDL starts.
void StartSdlClock();
