#include "platform/system/program_end.h"
#include "platform/system/message_line.h"

#include <cstdlib>

namespace {
void (*Ending)() = nullptr;
}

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
    std::exit(exitCode);
}
