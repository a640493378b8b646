// Windows sleeps in whole ticks of its timer: 15.6 ms, or about 1 ms while a program asks
// for that, and a sleep may end a tick late. So a sleep here sleeps whole milliseconds up to
// two short of its end, then gives the processor away in turns until the end: at most two
// milliseconds a wait, and only in the waits of a cue, are spent so. The 1 ms tick is asked
// for only while such waits need it: held as long as the game is open, it would keep a
// laptop's processor from its deeper sleeps.
#include "platform/timer/exact_sleep.h"

#include <windows.h>

#include <chrono>

namespace {

bool FineTimerHeld = false;

} // namespace

// Windows's setting is the whole program's: the fine timer is asked for per wait instead.
void SharpenSleepsOfThisThread() {}

void NeedFineTimer(bool needed) {
    if (needed == FineTimerHeld) {
        return;
    }
    if (needed) {
        timeBeginPeriod(1);
    } else {
        timeEndPeriod(1);
    }
    FineTimerHeld = needed;
}

void SleepExactlyUs(std::uint64_t microseconds) {
    NeedFineTimer(true);
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds);
    if (microseconds > 3000) {
        Sleep(static_cast<DWORD>(microseconds / 1000 - 2));
    }
    while (std::chrono::steady_clock::now() < end) {
        SwitchToThread();
    }
}
