// What SDL does its own way on Linux: its video drivers, and its event wait, which ends up
// to a millisecond late.
#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/sdl_system.h"

const std::uint64_t SdlEventWaitMarginUs = 1000;

void ChooseSdlVideoDriver() {
    // Without a display SDL would fall back to an invisible offscreen window.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    }
}
