// The browser build carries one backend: the page. Its arguments come from the page
// (?seed=N becomes --seed N).
#include "platform/browser/browser_devices.h"
#include "platform/start/start.h"

namespace {
const Devices& PageDevices(const PlatformOptions&) {
    return BrowserDevices();
}
} // namespace

void StartPlatform(int argc, char** argv) {
    StartPlatformOn(argc, argv, PageDevices);
}
