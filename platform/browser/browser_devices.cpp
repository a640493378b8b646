/*
 * Gathers the page's clock, screen and speaker functions into one Devices table, so that the
 * shared platform code reaches them through pointers alone. The table is a constant that lasts as
 * long as the program, so a reference to it stays valid.
 */
#include "platform/browser/browser_devices.h"
#include "platform/browser/browser_clock.h"
#include "platform/browser/browser_screen.h"
#include "platform/browser/browser_speaker.h"

namespace {

// Closing or reloading the tab ends the game; nothing is left to close.
void Nothing() {}

// scriptRanOut is left out and so is null, which the table allows.
const Devices Browser = {
    .start = StartBrowserClock,
    .end = Nothing,
    .openScreen = OpenBrowserScreen,
    .closeScreen = CloseBrowserScreen,
    .presentIfChanged = PresentBrowserScreenIfChanged,
    .setPointerVisible = SetBrowserPointerVisible,
    .setTitle = SetBrowserTitle,
    .toggleFullscreen = ToggleBrowserFullscreen,
    .tellScreenText = ShowBrowserScreenText,
    .nowUs = BrowserNowUs,
    .waitUntil = WaitForPageEvents,
    .openSpeaker = OpenBrowserSpeaker,
    .closeSpeaker = CloseBrowserSpeaker,
    .setTone = SetBrowserTone,
};

} // namespace

const Devices& BrowserDevices() {
    return Browser;
}
