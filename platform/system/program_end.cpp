#include "platform/system/program_end.h"
#include "platform/system/message_line.h"

#include <cstdlib>
#ifdef LEVORNE_COVERAGE
#include <mutex>
#endif

namespace {
void (*Ending)() = nullptr;
}

#ifdef LEVORNE_COVERAGE
void HoldCoverageCounters() {
    // Recursive: an exit handler of the thread that holds it may end the program again.
    static std::recursive_mutex counters;
    counters.lock();
}
#endif

void SetProgramEnding(void (*closeEverything)()) {
    Ending = closeEverything;
}

void EndProgram(int exitCode) {
    if (Ending != nullptr) {
        // An ending that ends the program itself must not run twice.
        void (*const ending)() = Ending;
        Ending = nullptr;
        ending();
    }
    std::fflush(stdout);
    if (exitCode != 0) {
        ShowUnreadFailure();
    }
#ifdef LEVORNE_COVERAGE
    HoldCoverageCounters();
#endif
    std::exit(exitCode);
}
