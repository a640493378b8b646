// What SDL does its own way on Windows: its one video driver, and its event wait, which
// waits on a window timer: never less than about 11 ms, and up to 2 ms late after that. The
// program is aware of each monitor's scaling (its manifest says so too, for Windows to read
// before SDL starts), and SDL is left counting real pixels: the game picks a whole scale
// from them, and a window moved to a monitor of another scaling keeps its pixels, so that
// Windows never stretches and blurs it.
#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/sdl_system.h"

const std::uint64_t SdlEventWaitMarginUs = 12000;

void ChooseSdlVideoDriver() {
    // Never SDL's invisible offscreen window: a screen that cannot open says so.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "windows");
    }
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
}
