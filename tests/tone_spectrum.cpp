#include "tests/tone_spectrum.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double Pi = 3.14159265358979323846;

// The energy of one frequency bin of the stretch, by Goertzel's recurrence.
double BinEnergy(const std::vector<std::int16_t>& samples, std::size_t begin, std::size_t length,
                 std::size_t bin) {
    const double coefficient = 2 * std::cos(2 * Pi * static_cast<double>(bin) / length);
    double previous = 0, beforePrevious = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double current = samples[begin + i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious -
           coefficient * previous * beforePrevious;
}

} // namespace

double OffHarmonicDecibels(const std::vector<std::int16_t>& samples, std::size_t begin,
                           std::size_t end, unsigned hz, int sampleRate) {
    // A tone of an integer pitch repeats exactly every sampleRate / gcd samples, in which its
    // harmonics, and every alias of them, fall on whole bins: no window, no leakage.
    const auto rate = static_cast<std::size_t>(sampleRate);
    const std::size_t period = rate / std::gcd(rate, static_cast<std::size_t>(hz));
    if (hz == 0 || end <= begin || end - begin < period) {
        return 0;
    }
    const std::size_t length = (end - begin) / period * period;
    const std::size_t cycles = length * hz / rate; // the fundamental's bin
    double total = 0;
    for (std::size_t i = 0; i < length; ++i) {
        total += static_cast<double>(samples[begin + i]) * samples[begin + i];
    }
    // Parseval: the bins from 1 to length - 1 hold length times the signal's energy, each
    // bin below the Nyquist frequency counted with its mirror.
    double harmonic = 0;
    for (std::size_t bin = cycles; 2 * bin < length; bin += cycles) {
        harmonic += 2 * BinEnergy(samples, begin, length, bin) / static_cast<double>(length);
    }
    const double off = total - harmonic;
    if (harmonic <= 0) {
        return 0;
    }
    return 10 * std::log10(harmonic / std::max(off, harmonic * 1e-12));
}
