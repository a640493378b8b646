// The window's events: presses and keys latched for the game, a closed window ending the
// program, an exposed or resized window drawn whole; and the wait that sleeps on them. Until
// the window is opened (the speaker's own tests), waits only sleep.
#include <SDL.h>

#include "platform/devices.h"
#include "platform/input/keys.h"
#include "platform/input/press_latch.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_screen.h"
#include "platform/sdl/sdl_system.h"
#include "platform/system/exit_codes.h"
#include "platform/system/program_end.h"
#include "platform/timer/exact_sleep.h"

namespace {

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
        EndProgram(ExitDone);
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            int x = 0, y = 0;
            WindowToScreen(event.button.x, event.button.y, x, y);
            LatchPress(x, y);
        }
        break;
    case SDL_KEYDOWN:
        HandleKey(event.key);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            PresentWholeSdlScreen();
        }
        break;
    default:
        break;
    }
}

} // namespace

void WaitForSdlEvents(std::uint64_t untilUs) {
    const std::uint64_t now = SdlNowUs();
    if (untilUs != NoDeadline && untilUs <= now) {
        return;
    }
    const std::uint64_t remaining = untilUs - now;
    // Waiting for the player, the system's timer may tick as coarsely as it likes.
    NeedFineTimer(untilUs != NoDeadline);
    if (!SdlWindowOpen()) {
        // No window to wake us: just sleep out the time.
        SleepExactlyUs(remaining);
        return;
    }
    SDL_Event event;
    bool got = false;
    if (untilUs == NoDeadline) {
        got = SDL_WaitEvent(&event) != 0;
    } else if (remaining >= SdlEventWaitMarginUs + 1000) {
        // The event wait counts whole milliseconds and can end late (by one on Linux's
        // millisecond clock): it stops that much short, and the rest is slept by the next call.
        got = SDL_WaitEventTimeout(
                  &event, static_cast<int>((remaining - SdlEventWaitMarginUs) / 1000)) != 0;
    } else {
        got = SDL_PollEvent(&event) != 0;
        if (!got) {
            SleepExactlyUs(remaining);
        }
    }
    while (got) {
        HandleEvent(event);
        got = SDL_PollEvent(&event) != 0;
    }
}
