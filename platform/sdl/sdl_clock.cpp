#include "platform/sdl/sdl_clock.h"

#include <chrono>
#include <mutex>

namespace {

std::int64_t SteadyUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The steady clock may jump back: a process checkpointed and restored on another boot or
// machine reads that system's own count. The game's time never goes back (the tone log's
// times, a wait's deadline and the audio stream's placement count on it): it goes on from
// where it was, at the steady clock's pace. Read by the game's thread, the audio callback and
// a stop signal's thread; nothing here is destroyed at exit, so that the others may still
// read it.
std::mutex& ClockLock = *new std::mutex;
std::int64_t LastSteadyUs = SteadyUs();
std::uint64_t LastNowUs = 0;

} // namespace

std::uint64_t SdlNowUs() {
    const std::lock_guard<std::mutex> hold(ClockLock);
    const std::int64_t steady = SteadyUs();
    if (steady > LastSteadyUs) {
        LastNowUs += static_cast<std::uint64_t>(steady - LastSteadyUs);
    }
    LastSteadyUs = steady;
    return LastNowUs;
}

void StartSdlClock() {
    const std::lock_guard<std::mutex> hold(ClockLock);
    LastSteadyUs = SteadyUs();
    LastNowUs = 0;
}
