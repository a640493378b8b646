// The window's title: Windows takes SDL's UTF-8 title as it is, in UTF-16.
#include <SDL.h>

#include "platform/sdl/sdl_screen.h"
#include "platform/sdl/sdl_title.h"

void SetSdlTitle(const std::string& title) {
    SDL_Window* window = SdlWindow();
    if (window != nullptr) {
        SDL_SetWindowTitle(window, title.c_str());
    }
}
