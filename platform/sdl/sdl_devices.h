#pragma once
// The SDL backend: a window and SDL audio on the real clock.
#include <cstdint>

#include "platform/devices.h"

const Devices& SdlDevices();

// The table's clock, start and end.
std::uint64_t SdlNowUs();
void StartSdl();
void EndSdl();
