#pragma once
// The speaker's square wave as SDL's disk driver wrote it, cut into its tones and
// silences and set against the lengths the cues call for.
#include <cstdint>
#include <string>
#include <vector>

// One step the stream should hold: a tone of hz (0: silence) of ms; ms below 0 means a
// stretch whose length the cue does not fix (the silence between cues).
struct ExpectedStep {
    unsigned hz;
    double ms;
};

struct StreamCheck {
    bool matched = false;       // every tone and silence found, none lost, none merged
    std::string failure;        // what did not match, when not matched
    double worstErrorMs = 0;    // the largest length error of a fixed step, in wall time
    std::string worstStep;      // which step that was
    double worstPitchError = 0; // the largest relative pitch error of a tone
    std::string worstPitch;     // which tone that was
    // Every step's length in wall time, in the order of the expected steps; the last
    // silence, which the stream's end cuts, is left out.
    std::vector<double> measuredMs;
};

// samples: the stream at its nominal rate streamRate; consumedRate: the samples per
// second at which the driver really took them, which turns sample counts into wall time.
StreamCheck CheckStream(const std::vector<std::int16_t>& samples, double streamRate,
                        double consumedRate, const std::vector<ExpectedStep>& expected);
