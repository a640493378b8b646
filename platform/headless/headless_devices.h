#pragma once
// The headless twin: no window and no sound, on a virtual clock that only waits move.
#include "platform/devices.h"

const Devices& HeadlessDevices();
