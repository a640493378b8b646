#include "platform/timer/exact_sleep.h"

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <chrono>
#include <thread>

void SharpenSleepsOfThisThread() {
#ifdef __linux__
    // The kernel's default slack of 50 us would add that much to each step of a cue and to
    // a click's answer.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}

void NeedFineTimer(bool) {}

void SleepExactlyUs(std::uint64_t microseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}
