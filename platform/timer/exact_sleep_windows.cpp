// Windows sleeps in whole ticks of its timer: 15.6 ms, or about 1 ms while a program asks
// for that, and a sleep may end a tick late. So a sleep here sleeps whole milliseconds up to
// two short of its end, then gives the processor away in turns until the end: at most two
// milliseconds a wait, and only in the waits of a cue, are spent so.
#include "platform/timer/exact_sleep.h"

#include <windows.h>

#include <chrono>

void SharpenSleepsOfThisThread() {
    // For the whole program: Windows has no finer setting than that.
    timeBeginPeriod(1);
}

void SleepExactlyUs(std::uint64_t microseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds);
    if (microseconds > 3000) {
        Sleep(static_cast<DWORD>(microseconds / 1000 - 2));
    }
    while (std::chrono::steady_clock::now() < end) {
        SwitchToThread();
    }
}
