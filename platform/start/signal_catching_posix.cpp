// SIGTERM, SIGINT and SIGHUP, caught for the whole program; SIGPIPE ignored.
#include "platform/start/signal_catching_posix.h"
#include "platform/start/signal_catching.h"
#include "platform/system/stop_signals.h"

namespace {

constexpr int StopSignals[] = {SIGTERM, SIGINT, SIGHUP};

void HandleStopSignal(int) {
    NoteStopSignal();
}

} // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = HandleStopSignal;
    sigemptyset(&action.sa_mask);
    // Without SA_RESTART a blocking read or open returns, so that the signal is seen at once.
    action.sa_flags = 0;
    for (const int signal : StopSignals) {
        sigaction(signal, &action, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

void AddStopSignals(sigset_t& signals) {
    for (const int signal : StopSignals) {
        sigaddset(&signals, signal);
    }
}
