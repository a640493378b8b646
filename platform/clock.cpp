// Waits block on the window's event queue, so a waiting game costs no CPU yet still
// counts presses and notices a closed window. In headless runs time is virtual: a wait
// only moves the clock, and the script's steps that fall due on the way are played.
#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/display.h"
#include "platform/options.h"
#include "platform/press_latch.h"
#include "platform/program.h"
#include "platform/script.h"
#include "platform/timer.h"

namespace {

std::chrono::steady_clock::time_point StartTime = std::chrono::steady_clock::now();
std::uint64_t VirtualUs = 0;

std::uint64_t RealUs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now() - StartTime)
                                          .count());
}

// Sleeps at most untilUs, waking for window events and the script's next step.
void SleepUntil(std::uint64_t untilUs) {
    std::uint64_t now = RealUs();
    RunScriptUntil(now);
    if (now >= untilUs) {
        return;
    }
    std::uint64_t remaining = untilUs - now;
    if (ScriptGiven() && !ScriptFinished()) {
        const std::uint64_t next = NextScriptStepUs();
        remaining = next > now ? std::min(remaining, next - now) : 0;
    }
    if (remaining >= 1000) {
        // The event wait counts whole milliseconds; the rest is slept below.
        HandleWindowEvents(static_cast<std::int64_t>(remaining - remaining % 1000));
    } else if (remaining > 0) {
        HandleWindowEvents(0);
        std::this_thread::sleep_for(std::chrono::microseconds(remaining));
    }
}

} // namespace

void StartClock() {
    StartTime = std::chrono::steady_clock::now();
    VirtualUs = 0;
}

void AdvanceVirtualClockTo(std::uint64_t us) {
    if (Options().headless) {
        VirtualUs = std::max(VirtualUs, us);
    }
}

std::uint64_t ProgramTimeUs() {
    return Options().headless ? VirtualUs : RealUs();
}

std::uint64_t ProgramTimeMs() {
    return ProgramTimeUs() / 1000;
}

void WaitMicroseconds(std::uint32_t microseconds) {
    if (Options().headless) {
        const std::uint64_t target = VirtualUs + microseconds;
        RunScriptUntil(target);
        VirtualUs = target;
        return;
    }
    ShowScreenIfChanged();
    const std::uint64_t target = RealUs() + microseconds;
    while (RealUs() < target) {
        SleepUntil(target);
    }
    RunScriptUntil(RealUs());
}

void WaitForInput() {
    if (ScriptGiven() && ScriptFinished()) {
        EndProgram(0);
    }
    if (Options().headless) {
        if (!ScriptGiven()) {
            // Nobody will ever press: the headless game without a script ends as if closed.
            EndProgram(0);
        }
        VirtualUs = std::max(VirtualUs, NextScriptStepUs());
        RunScriptUntil(VirtualUs);
        return;
    }
    ShowScreenIfChanged();
    RunScriptUntil(RealUs());
    if (PressPending()) {
        return;
    }
    if (ScriptGiven()) {
        SleepUntil(NextScriptStepUs());
    } else {
        HandleWindowEvents(-1);
    }
}
