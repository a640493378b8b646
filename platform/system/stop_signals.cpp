#include "platform/system/stop_signals.h"

#include <atomic>

#include "platform/system/exit_codes.h"
#include "platform/system/program_end.h"

namespace {

// Lock-free, so both a signal handler and another thread may set it.
std::atomic<bool> StopSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

void EndIfStopSignalled() {
    if (StopSignalled) {
        EndProgram(ExitDone);
    }
}

void NoteStopSignal() {
    StopSignalled = true;
}
