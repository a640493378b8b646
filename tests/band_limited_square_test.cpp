// The speaker's square wave as the stream gets it: clean at every pitch of the cues, as loud
// as the plain square it replaces, silent as exact zeros, and a pitch change without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "platform/sdl/band_limited_square.h"
#include "tests/scripted_run.h"
#include "tests/tone_spectrum.h"

namespace {

constexpr int Rate = 48000;
constexpr std::int16_t Amplitude = 6000;

std::vector<std::int16_t> Play(SquareVoice& voice, unsigned hz, std::size_t count) {
    SetVoiceTone(voice, hz, Rate);
    std::vector<std::int16_t> samples(count);
    for (std::int16_t& sample : samples) {
        sample = NextVoiceSample(voice, Amplitude);
    }
    return samples;
}

double Rms(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (const std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

std::set<unsigned> CuePitches() {
    std::set<unsigned> pitches;
    const CueTable& cues = ExpectedCues();
    for (const auto* cue : {&cues.title, &cues.click, &cues.win, &cues.loss}) {
        for (const CueStep& step : *cue) {
            if (step.action == CueAction::Tone) {
                pitches.insert(step.hz);
            }
        }
    }
    return pitches;
}

TEST(BandLimitedSquareTest, EveryPitchOfTheCuesIsCleanAndAsLoudAsThePlainSquare) {
    for (const unsigned hz : CuePitches()) {
        SquareVoice voice;
        const std::vector<std::int16_t> tone = Play(voice, hz, Rate / 2);
        EXPECT_GE(OffHarmonicDecibels(tone, 0, tone.size(), hz, Rate), 50) << hz << " Hz";
        // The plain square of the same amplitude has an RMS of that amplitude.
        EXPECT_NEAR(20 * std::log10(Rms(tone) / Amplitude), 0, 0.2) << hz << " Hz";
        for (const std::int16_t sample : tone) {
            ASSERT_NE(sample, 0) << hz << " Hz: a zero inside a tone reads as a silence";
        }
    }
}

// Above 20 kHz no harmonic but the fundamental is left, and that one still sounds: a square's
// fundamental, 4/pi of its height, and no pitch falls silent (a square of one step would).
TEST(BandLimitedSquareTest, APitchAboveTheTopHarmonicSoundsItsFundamental) {
    for (const unsigned hz : {20001u, 21500u, 23000u}) {
        SquareVoice voice;
        const std::vector<std::int16_t> tone = Play(voice, hz, Rate / 2);
        const double fundamental = 4 / 3.14159265358979323846 * Amplitude / std::sqrt(2.0);
        EXPECT_NEAR(20 * std::log10(Rms(tone) / fundamental), 0, 0.2) << hz << " Hz";
    }
}

TEST(BandLimitedSquareTest, ThePlainSquareFailsTheSameMeasure) {
    // Drawn on the sample grid, its harmonics above the Nyquist frequency fold back.
    std::vector<std::int16_t> plain(Rate / 2);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        plain[i] = (i * 950 % Rate) < Rate / 2 ? Amplitude : -Amplitude;
    }
    EXPECT_LT(OffHarmonicDecibels(plain, 0, plain.size(), 950, Rate), 30);
}

TEST(BandLimitedSquareTest, SilenceIsZerosAndAPitchChangeGoesOnFromItsPhase) {
    SquareVoice voice;
    const std::vector<std::int16_t> high = Play(voice, 950, 1000);
    const std::vector<std::int16_t> low = Play(voice, 900, 1000);
    // No step across the change larger than the tone's own edges make.
    int steepest = 0;
    for (std::size_t i = 1; i < high.size(); ++i) {
        steepest = std::max(steepest, std::abs(high[i] - high[i - 1]));
    }
    EXPECT_LE(std::abs(low.front() - high.back()), steepest);
    for (const std::int16_t sample : Play(voice, 0, 500)) {
        ASSERT_EQ(sample, 0);
    }
    // After a silence a tone starts at its rising edge, as the first one did.
    SquareVoice fresh;
    EXPECT_EQ(Play(voice, 300, 50), Play(fresh, 300, 50));
}

} // namespace
