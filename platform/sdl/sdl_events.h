#pragma once
// The window's events, and the wait for them.
#include <cstdint>

// Waits for the window's next event, at most until untilUs (NoDeadline: without end), and
// handles the events that came; without a window it sleeps out the time.
void WaitForSdlEvents(std::uint64_t untilUs);
