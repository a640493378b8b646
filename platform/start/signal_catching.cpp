#include "platform/start/signal_catching.h"

#include <time.h>
#include <unistd.h>

#include "platform/files/whole_file.h"
#include "platform/sound/tone_log.h"
#include "platform/system/exit_codes.h"
#include "platform/system/program_end.h"
#include "platform/system/stop_signals.h"
#include "platform/timer/timer.h"

namespace {

// How long the ending waits for the game's thread to finish a line of the tone log.
constexpr int ToneLogWaitMs = 50;

} // namespace

#ifdef LEVORNE_COVERAGE
extern "C" void __gcov_dump();
#endif

// Not a signal handler: the signal was taken by sigwait, so this thread may lock and write as
// any thread may. What it must not do is wait for the game's thread, which may be stuck for
// good in a call to a frozen display server, in Xlib's or SDL's locks, or in a read or an
// open of a pipe. So it runs none of the game's ending (closing the window would wait for the
// server), and ends with _exit: exit() would run the destructors of objects the game's thread
// is still using, and atexit handlers that may call into the display. Its only shared state is
// the tone log, under the log's own lock, which the game's thread holds only while it writes a
// line, and the shot being written, under a lock of its own; every message was flushed as it
// was written, so nothing is lost with stdio's buffers.
void EndAtOnceOnStopSignal() {
    NoteStopSignal();
    int exitCode = ExitDone;
    for (int waited = 0; waited < ToneLogWaitMs; ++waited) {
        if (EndToneLogAtOnce(ProgramTimeUs(), exitCode)) {
            break;
        }
        const timespec millisecond{0, 1000000};
        nanosleep(&millisecond, nullptr);
    }
    // A shot being written goes too: nothing is left under a name of its own.
    RemoveUnfinishedFileAtOnce();
#ifdef LEVORNE_COVERAGE
    // A coverage build keeps the counters of what this run reached: _exit throws them away.
    HoldCoverageCounters();
    __gcov_dump();
#endif
    _exit(exitCode);
}
