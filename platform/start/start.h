#pragma once
// The program's start: the command line, the devices, the sound, the script and the data.
#include "platform/devices.h"
#include "platform/start/options.h"

// Reads the command line and sets up the devices, the sound and the script. A bad option
// prints one line of usage and ends with exit code 2. Called first by main. Each build
// defines it over the backends it links: platform/native/ and platform/browser/.
void StartPlatform(int argc, char** argv);

using DevicesChooser = const Devices& (*)(const PlatformOptions& options);

// The start-up shared by every build; a build's StartPlatform names its backends.
void StartPlatformOn(int argc, char** argv, DevicesChooser chooseDevices);
