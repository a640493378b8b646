// A library the window test preloads into the game: the monotonic clock, which the steady
// clock reads, jumps back by LEVORNE_CLOCK_BACK_S seconds once LEVORNE_CLOCK_BACK_AFTER_MS
// milliseconds of it have passed in the process, and stays that much behind, as after a
// checkpoint and restore of the process on another boot.
#include <dlfcn.h>
#include <time.h>

#include <cstdlib>

namespace {

long long Setting(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? 0 : std::atoll(value);
}

} // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* time) {
    using ClockGettime = int (*)(clockid_t, timespec*);
    static const auto real = reinterpret_cast<ClockGettime>(dlsym(RTLD_NEXT, "clock_gettime"));
    const int result = real(clock, time);
    if (result == 0 && clock == CLOCK_MONOTONIC) {
        const long long nowNs = time->tv_sec * 1000000000LL + time->tv_nsec;
        static const long long firstNs = nowNs;
        static const long long afterNs = Setting("LEVORNE_CLOCK_BACK_AFTER_MS") * 1000000;
        static const long long backS = Setting("LEVORNE_CLOCK_BACK_S");
        if (nowNs - firstNs >= afterNs) {
            time->tv_sec -= backS;
        }
    }
    return result;
}
