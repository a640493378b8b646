/*
 * Passes on the chosen backend's clock, so UseDevices must come first.
 */
#include "platform/clock.h"

#include "platform/devices.h"

std::uint64_t ProgramTimeUs() {
    return TheDevices().nowUs();
}
