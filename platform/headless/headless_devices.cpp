// Nothing is shown and nothing sounds; the screen is still drawn, so script shots see it.
// Time is virtual: a wait moves the clock to its deadline at once.
#include "platform/headless/headless_devices.h"

#include <algorithm>

#include "platform/system/exit_codes.h"
#include "platform/system/program_end.h"
#include "platform/video/screen_text.h"

namespace {

std::uint64_t VirtualUs = 0;

void Nothing() {}
void NoPointer(bool) {}
void NoTitle(const std::string&) {}
void NoTone(unsigned, std::uint64_t) {}

std::uint64_t VirtualNowUs() {
    return VirtualUs;
}

void StartVirtualClock() {
    VirtualUs = 0;
}

void MoveClockTo(std::uint64_t untilUs) {
    if (untilUs == NoDeadline) {
        // Nobody will ever press: the game ends as if its window were closed.
        EndProgram(ExitDone);
    }
    VirtualUs = std::max(VirtualUs, untilUs);
}

// The script was the only player: the game ends as if its window were closed.
void EndAsIfClosed() {
    EndProgram(ExitDone);
}

const Devices Headless = {
    .start = StartVirtualClock,
    .end = Nothing,
    .openScreen = Nothing,
    .closeScreen = Nothing,
    .presentIfChanged = Nothing,
    .setPointerVisible = NoPointer,
    .setTitle = NoTitle,
    .toggleFullscreen = Nothing,
    // Into the screen text log, when --screen-text asked for one.
    .tellScreenText = LogScreenText,
    .nowUs = VirtualNowUs,
    .waitUntil = MoveClockTo,
    .openSpeaker = Nothing,
    .closeSpeaker = Nothing,
    .setTone = NoTone,
    .scriptRanOut = EndAsIfClosed,
};

} // namespace

const Devices& HeadlessDevices() {
    return Headless;
}
