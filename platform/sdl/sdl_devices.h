#pragma once
// The SDL backend: a window and SDL audio on the real clock.
#include "platform/devices.h"

const Devices& SdlDevices();

// The table's start and end.
void StartSdl();
void EndSdl();
