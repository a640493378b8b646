// What SDL does its own way on Windows: its one video driver, and its event wait, which
// waits on a window timer: never less than about 11 ms, and up to 2 ms late after that.
#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/sdl_system.h"

const std::uint64_t SdlEventWaitMarginUs = 12000;

void ChooseSdlVideoDriver() {
    // Never SDL's invisible offscreen window: a screen that cannot open says so.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "windows");
    }
}
