#include "platform/stop_signals.h"

#include <csignal>

#include "platform/program_end.h"

namespace {

volatile std::sig_atomic_t StopSignalled = 0;

void NoteStopSignal(int) {
    StopSignalled = 1;
}

} // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // Without SA_RESTART a blocking read returns, so that the signal is seen at once.
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void EndIfStopSignalled() {
    if (StopSignalled != 0) {
        EndProgram(0);
    }
}
