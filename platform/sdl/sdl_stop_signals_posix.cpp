// No signal interrupts SDL's event wait, a handler may not touch SDL's event queue, and the
// game's thread may be waiting for the X server (a present waits for its answer) or in a read
// or an open of a pipe, none of which a signal handler's flag would end. So the stop signals
// are blocked in every thread (SDL's own threads start later and inherit that) and taken by
// one thread of their own, which ends the program itself (EndAtOnceOnStopSignal says how)
// without calling SDL or X, so it never waits for a server that does not answer.
#include <pthread.h>

#include <csignal>

#include "platform/sdl/sdl_stop_signals.h"
#include "platform/start/signal_catching.h"
#include "platform/start/signal_catching_posix.h"

namespace {

sigset_t Stops;

void* TakeStopSignals(void*) {
    int signal = 0;
    while (sigwait(&Stops, &signal) != 0) {
    }
    EndAtOnceOnStopSignal();
}

} // namespace

void WatchStopSignalsForSdl() {
    sigemptyset(&Stops);
    AddStopSignals(Stops);
    sigset_t before;
    if (pthread_sigmask(SIG_BLOCK, &Stops, &before) != 0) {
        return;
    }
    pthread_t taker;
    if (pthread_create(&taker, nullptr, TakeStopSignals, nullptr) != 0) {
        // Without the thread the signals are caught in this one again, as in the headless run.
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return;
    }
    pthread_detach(taker);
}
