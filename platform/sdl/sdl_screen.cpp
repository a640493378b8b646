// The window: the 640 x 480 framebuffer shown at an integer scale, letterboxed when the
// window is resized. Until it is opened (the speaker's own tests), waits only sleep.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/options.h"
#include "platform/press_latch.h"
#include "platform/program_end.h"
#include "platform/sdl/sdl_devices.h"

namespace {

SDL_Window* Window = nullptr;
SDL_Renderer* Renderer = nullptr;
SDL_Texture* Texture = nullptr;

[[noreturn]] void CannotOpenScreen() {
    std::cout << "cannot open the graphics screen: " << SDL_GetError() << std::endl;
    EndProgram(1);
}

int ScaleThatFits() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 1;
    }
    return std::max(1, std::min(usable.w / ScreenWidth, usable.h / ScreenHeight));
}

void Present() {
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(Texture, nullptr, &texels, &pitch) == 0) {
        const std::uint8_t* screen = ScreenPixels();
        for (int y = 0; y < ScreenHeight; ++y) {
            auto* row =
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(texels) + y * pitch);
            for (int x = 0; x < ScreenWidth; ++x) {
                row[x] = 0xFF000000u | StandardPalette[screen[y * ScreenWidth + x]];
            }
        }
        SDL_UnlockTexture(Texture);
    }
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
    SDL_RenderClear(Renderer);
    SDL_RenderCopy(Renderer, Texture, nullptr, nullptr);
    SDL_RenderPresent(Renderer);
    MarkScreenShown();
}

void HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) {
        return;
    }
    const SDL_Keycode code = key.keysym.sym;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    if (code == SDLK_F11 || (code == SDLK_RETURN && alt)) {
        PressGameKey(FullscreenKey);
    } else if (code == SDLK_q && ctrl) {
        PressGameKey(QuitKey);
    } else if (code >= SDLK_a && code <= SDLK_z) {
        PressGameKey('A' + (code - SDLK_a));
    } else if (code == SDLK_ESCAPE) {
        PressGameKey(EscapeKey);
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        EndProgram(0);
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            LatchPress(event.button.x, event.button.y);
        }
        break;
    case SDL_KEYDOWN:
        HandleKey(event.key);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Present();
        }
        break;
    default:
        break;
    }
}

} // namespace

void OpenSdlScreen() {
    // Without a display SDL would fall back to an invisible offscreen window.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    }
    // The software renderer starts in a third of the time and memory of the GL one, and a
    // 640 x 480 picture shown only when it changes needs nothing more.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        CannotOpenScreen();
    }
    const int scale = Options().scale > 0 ? Options().scale : ScaleThatFits();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (Options().fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    Window = SDL_CreateWindow("Le Vorne", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              ScreenWidth * scale, ScreenHeight * scale, flags);
    if (Window == nullptr) {
        CannotOpenScreen();
    }
    Renderer = SDL_CreateRenderer(Window, -1, 0);
    if (Renderer == nullptr) {
        CannotOpenScreen();
    }
    SDL_RenderSetLogicalSize(Renderer, ScreenWidth, ScreenHeight);
    SDL_RenderSetIntegerScale(Renderer, SDL_TRUE);
    Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                ScreenWidth, ScreenHeight);
    if (Texture == nullptr) {
        CannotOpenScreen();
    }
    SDL_ShowCursor(SDL_DISABLE);
    Present();
}

void CloseSdlScreen() {
    if (Texture != nullptr) {
        SDL_DestroyTexture(Texture);
    }
    if (Renderer != nullptr) {
        SDL_DestroyRenderer(Renderer);
    }
    if (Window != nullptr) {
        SDL_DestroyWindow(Window);
    }
    Texture = nullptr;
    Renderer = nullptr;
    Window = nullptr;
}

void PresentSdlScreenIfChanged() {
    if (Window != nullptr && ScreenChangedSinceShown()) {
        Present();
    }
}

void WaitForSdlEvents(std::uint64_t untilUs) {
    const std::uint64_t now = SdlNowUs();
    if (untilUs != NoDeadline && untilUs <= now) {
        return;
    }
    const std::uint64_t remaining = untilUs - now;
    if (Window == nullptr) {
        // No window to wake us: just sleep out the time.
        std::this_thread::sleep_for(std::chrono::microseconds(remaining));
        return;
    }
    SDL_Event event;
    bool got = false;
    if (untilUs == NoDeadline) {
        got = SDL_WaitEvent(&event) != 0;
    } else if (remaining >= 1000) {
        // The event wait counts whole milliseconds; the rest is slept by the next call.
        got = SDL_WaitEventTimeout(&event, static_cast<int>(remaining / 1000)) != 0;
    } else {
        got = SDL_PollEvent(&event) != 0;
        if (!got) {
            std::this_thread::sleep_for(std::chrono::microseconds(remaining));
        }
    }
    while (got) {
        HandleEvent(event);
        got = SDL_PollEvent(&event) != 0;
    }
}

void SetSdlPointerVisible(bool visible) {
    if (Window != nullptr) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

void SetSdlTitle(const std::string& title) {
    if (Window != nullptr) {
        SDL_SetWindowTitle(Window, title.c_str());
    }
}

void ToggleSdlFullscreen() {
    if (Window == nullptr) {
        return;
    }
    const bool full = (SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}
