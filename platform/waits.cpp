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
#include "platform/speaker_device.h"
#include "platform/stop_signals.h"
#include "platform/timer.h"

namespace {

bool PointerShown = false;

// Every tone is followed by a wait: a tone log that failed ends the program there, at once.
void EndIfToneLogFailed() {
    if (ToneLogFailed()) {
        EndProgram(ToneLogNotWritten);
    }
}

// The script has run out once its last step ran and its time has passed. The devices decide
// what follows, in a wait or a cue as well as in a poll: a game that never polls (a list of
// words of one letter) must not play on for ever on the headless twin's virtual clock.
bool ScriptTimeIsOver(std::uint64_t now) {
    return ScriptGiven() && ScriptFinished() && now >= NextScriptStepUs();
}

// Sleeps until the clock reaches untilUs, waking for events and the script's next step.
void WaitUntilUs(std::uint64_t untilUs) {
    for (;;) {
        EndIfStopSignalled();
        EndIfToneLogFailed();
        RunScriptUntil(ProgramTimeUs());
        const std::uint64_t now = ProgramTimeUs();
        if (ScriptTimeIsOver(now) && TheDevices().scriptRanOut != nullptr) {
            TheDevices().scriptRanOut();
        }
        if (now >= untilUs) {
            return;
        }
        std::uint64_t wakeUs = untilUs;
        // Up to the next step, or to the end of the script's time once.
        if (ScriptGiven() && !ScriptTimeIsOver(now)) {
            wakeUs = std::min(wakeUs, std::max(NextScriptStepUs(), now));
        }
        TheDevices().waitUntil(wakeUs);
    }
}

// Called by the poll when no press is pending: sleeps until something can have happened
// (an event, or the script's next step). A script that has run out ends the program.
void WaitForInput() {
    EndIfStopSignalled();
    EndIfToneLogFailed();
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
    // The wait counts from its call, before the present: a tone started just before it
    // (the first of a cue, over a screen drawn for it) is not lengthened by the present.
    const std::uint64_t untilUs = ProgramTimeUs() + microseconds;
    TheDevices().presentIfChanged();
    WaitUntilUs(untilUs);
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
