// The speaker is a square-wave oscillator of Web Audio, opened by the page at the first
// click. Each change carries the game's clock at the moment it was made; the page places it
// at that moment on the audio clock, a fixed latency ahead, so every tone and every silence
// lasts what its cue says.
#include <emscripten.h>

#include <iostream>

#include "platform/browser/browser_speaker.h"

namespace {

// clang-format off
EM_JS(int, PageHasSound, (), {
    return Module.levorne.hasSound() ? 1 : 0;
});
EM_JS(void, SchedulePageTone, (unsigned hz, double atSeconds), {
    Module.levorne.setTone(hz, atSeconds);
});
// clang-format on

} // namespace

void OpenBrowserSpeaker() {
    if (PageHasSound() == 0) {
        std::cerr << "levorne: no sound: the browser offers no Web Audio" << std::endl;
    }
}

// The closing silence was scheduled already; the page's audio ends with the tab.
void CloseBrowserSpeaker() {}

void SetBrowserTone(unsigned hz, std::uint64_t atUs) {
    SchedulePageTone(hz, static_cast<double>(atUs) / 1e6);
}
