#include "platform/sdl/sdl_clock.h"

#include <chrono>

namespace {
std::chrono::steady_clock::time_point StartTime = std::chrono::steady_clock::now();
}

std::uint64_t SdlNowUs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now() - StartTime)
                                          .count());
}

void StartSdlClock() {
    StartTime = std::chrono::steady_clock::now();
}
