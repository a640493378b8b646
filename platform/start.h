#pragma once
// The start-up shared by every build; a build's StartPlatform names its backends.
#include "platform/devices.h"
#include "platform/options.h"

using DevicesChooser = const Devices& (*)(const PlatformOptions& options);

void StartPlatformOn(int argc, char** argv, DevicesChooser chooseDevices);
