#pragma once
// The program's clock. Internal to the platform layer.
#include <cstdint>

// Microseconds since start-up: real in the window, virtual in headless runs, where only
// the program's waits and the script's waits move it.
std::uint64_t ProgramTimeUs();
