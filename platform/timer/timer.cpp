#include "platform/timer/timer.h"

#include "platform/devices.h"
#include "platform/timer/waits.h"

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
