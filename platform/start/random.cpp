// One Mersenne Twister for the whole program. Its raw output is fixed by the C++ standard;
// the mapping to a range is ours, so one seed gives the same draws with every library.
#include "platform/start/random.h"

#include <chrono>
#include <random>

#include "platform/start/options.h"

namespace {
std::mt19937 Generator;
}

void SeedRandom(std::uint32_t seed) {
    Generator.seed(seed);
}

void Randomize() {
    if (Options().seed) {
        SeedRandom(*Options().seed);
        return;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    SeedRandom(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

int Random(int n) {
    if (n <= 0) {
        return 0;
    }
    const auto range = static_cast<std::uint32_t>(n);
    // Draws below this limit would make the low values more likely than the high ones.
    const std::uint32_t limit = static_cast<std::uint32_t>(-range) % range;
    std::uint32_t draw = 0;
    do {
        draw = static_cast<std::uint32_t>(Generator());
    } while (draw < limit);
    return static_cast<int>(draw % range);
}
