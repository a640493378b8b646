// The program's waits and the mouse driver's poll, over whichever devices were chosen.
// A wait sleeps on the devices' event wait, so a waiting game costs no CPU yet still counts
// presses and notices a closed window; the script's steps that fall due on the way are
// played at their own time. On the headless twin the clock is virtual and a wait only
// moves it.
#include <algorithm>

#include "platform/clock.h"
#include "platform/devices.h"
#include "platform/mouse.h"
#include "platform/press_latch.h"
#include "platform/program_end.h"
#include "platform/script.h"
#include "platform/timer.h"

namespace {

bool PointerShown = false;

// Sleeps until the clock reaches untilUs, waking for events and the script's next step.
void WaitUntilUs(std::uint64_t untilUs) {
    for (;;) {
        RunScriptUntil(ProgramTimeUs());
        const std::uint64_t now = ProgramTimeUs();
        if (now >= untilUs) {
            return;
        }
        std::uint64_t wakeUs = untilUs;
        if (ScriptGiven() && !ScriptFinished()) {
            wakeUs = std::min(wakeUs, std::max(NextScriptStepUs(), now));
        }
        TheDevices().waitUntil(wakeUs);
    }
}

// Called by the poll when no press is pending: sleeps until something can have happened
// (an event, or the script's next step). A script that has run out ends the program.
void WaitForInput() {
    if (ScriptGiven() && ScriptFinished()) {
        EndProgram(0);
    }
    TheDevices().presentIfChanged();
    RunScriptUntil(ProgramTimeUs());
    if (PressPending()) {
        return;
    }
    if (ScriptGiven()) {
        TheDevices().waitUntil(NextScriptStepUs());
        RunScriptUntil(ProgramTimeUs());
    } else {
        TheDevices().waitUntil(NoDeadline);
    }
}

} // namespace

std::uint64_t ProgramTimeMs() {
    return ProgramTimeUs() / 1000;
}

void WaitMicroseconds(std::uint32_t microseconds) {
    TheDevices().presentIfChanged();
    WaitUntilUs(ProgramTimeUs() + microseconds);
}

void GetLeftPressInfo(std::uint16_t& count, std::uint16_t& x, std::uint16_t& y) {
    if (!PressPending()) {
        WaitForInput();
    }
    TakePresses(count, x, y);
}

void ShowMousePointer() {
    if (!PointerShown) {
        PointerShown = true;
        TheDevices().setPointerVisible(true);
    }
}

void HideMousePointer() {
    if (PointerShown) {
        PointerShown = false;
        TheDevices().setPointerVisible(false);
    }
}
