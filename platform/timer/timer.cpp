// The program's clock and waits over whichever devices were chosen. On the headless twin the
// clock is virtual and a wait only moves it.
#include "platform/timer/timer.h"

#include <algorithm>

#include "platform/devices.h"
#include "platform/input/press_latch.h"
#include "platform/sound/tone_log.h"
#include "platform/start/script.h"
#include "platform/system/exit_codes.h"
#include "platform/system/program_end.h"
#include "platform/system/stop_signals.h"

namespace {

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

} // namespace

std::uint64_t ProgramTimeUs() {
    return TheDevices().nowUs();
}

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

void WaitForInput() {
    EndIfStopSignalled();
    EndIfToneLogFailed();
    if (ScriptGiven() && ScriptFinished()) {
        EndProgram(ExitDone);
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
