// The desktop program carries both backends: the window, or the headless twin for
// --headless.
#include "platform/headless/headless_devices.h"
#include "platform/sdl/sdl_devices.h"
#include "platform/start/start.h"

namespace {
const Devices& NativeDevices(const PlatformOptions& options) {
    return options.headless ? HeadlessDevices() : SdlDevices();
}
} // namespace

void StartPlatform(int argc, char** argv) {
    StartPlatformOn(argc, argv, NativeDevices);
}
