#include "platform/sdl/band_limited_square.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
// The highest harmonic sounded, well under the Nyquist frequency of a 44.1 kHz stream too.
constexpr double TopHz = 20000;

} // namespace

void SetVoiceTone(SquareVoice& voice, unsigned hz, int sampleRate) {
    if (hz == 0) {
        voice = SquareVoice{};
        return;
    }
    voice.cycles = static_cast<double>(hz) / sampleRate;
    // At least the fundamental, whatever the pitch.
    voice.oddHarmonics = static_cast<int>((TopHz / hz + 1) / 2);
    if (voice.oddHarmonics < 1) {
        voice.oddHarmonics = 1;
    }
}

std::int16_t NextVoiceSample(SquareVoice& voice, std::int16_t amplitude) {
    if (voice.cycles == 0) {
        return 0;
    }
    // sin((2k+1)x) from the two before it: sin((n+2)x) = 2 cos(2x) sin(nx) - sin((n-2)x).
    const double x = 2 * Pi * voice.phase;
    const double twiceCos = 2 * std::cos(2 * x);
    double previous = -std::sin(x);
    double current = std::sin(x);
    double sum = 0;
    for (int k = 0; k < voice.oddHarmonics; ++k) {
        sum += current / (2 * k + 1);
        const double next = twiceCos * current - previous;
        previous = current;
        current = next;
    }
    const double value = std::round(4 / Pi * amplitude * sum);
    const bool high = voice.phase < 0.5;
    voice.phase += voice.cycles;
    voice.phase -= std::floor(voice.phase);
    if (value == 0) {
        return high ? 1 : -1;
    }
    return static_cast<std::int16_t>(value);
}
