#include "platform/system/stop_signals.h"

#include <atomic>
#include <csignal>

#include "platform/system/program_end.h"

namespace {

// Lock-free, so both a signal handler and another thread may set it.
std::atomic<bool> StopSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void HandleStopSignal(int) {
    NoteStopSignal();
}

} // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = HandleStopSignal;
    sigemptyset(&action.sa_mask);
    // Without SA_RESTART a blocking read returns, so that the signal is seen at once.
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void EndIfStopSignalled() {
    if (StopSignalled) {
        EndProgram(0);
    }
}

void NoteStopSignal() {
    StopSignalled = true;
}
