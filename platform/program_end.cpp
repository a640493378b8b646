#include "platform/program_end.h"

#include <cstdlib>
#include <iostream>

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
    std::cout.flush();
    std::exit(exitCode);
}
