// No signal interrupts SDL's event wait, and a handler may not touch SDL's event queue. So
// the stop signals are blocked in every thread (SDL's own threads start later and inherit
// that) and taken by one thread of their own, which hands the window a quit event: a game
// waiting for a click ends at once, and the wait needs no timeout to look for them.
#include <SDL.h>
#include <pthread.h>

#include <csignal>
#include <thread>

#include "platform/sdl/sdl_devices.h"
#include "platform/system/stop_signals.h"

void WatchStopSignalsForSdl() {
    static sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    if (pthread_sigmask(SIG_BLOCK, &stops, nullptr) != 0) {
        return;
    }
    std::thread([] {
        int signal = 0;
        if (sigwait(&stops, &signal) == 0) {
            // Seen by the next wait even before SDL's events are running.
            NoteStopSignal();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }).detach();
}
