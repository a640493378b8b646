#include "platform/sdl/sdl_devices.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_screen.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/sdl_stop_signals.h"
#include "platform/sdl/sdl_title.h"

#include <SDL.h>

#include "platform/video/screen_text.h"

namespace {

// The window shows what its screen says; the title bar has the theme.
void IgnoreScreenText(const ScreenText&) {}

const Devices Sdl = {
    .start = StartSdl,
    .end = EndSdl,
    .openScreen = OpenSdlScreen,
    .closeScreen = CloseSdlScreen,
    .presentIfChanged = PresentSdlScreenIfChanged,
    .setPointerVisible = SetSdlPointerVisible,
    .setTitle = SetSdlTitle,
    .toggleFullscreen = ToggleSdlFullscreen,
    .tellScreenText = IgnoreScreenText,
    .nowUs = SdlNowUs,
    .waitUntil = WaitForSdlEvents,
    .openSpeaker = OpenSdlSpeaker,
    .closeSpeaker = CloseSdlSpeaker,
    .setTone = SetSdlTone,
    // A window plays on when its script has run out, as a player who stopped clicking.
    .scriptRanOut = nullptr,
};

} // namespace

const Devices& SdlDevices() {
    return Sdl;
}

void StartSdl() {
    // The program catches its stop signals itself, from its first line on, in every build.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Before the stop signals' thread starts: it reads the clock as it ends the program.
    StartSdlClock();
    WatchStopSignalsForSdl();
}

void EndSdl() {
    SDL_Quit();
}
