#pragma once
// The cues as a recording of them must sound: their tones and silences one after the other,
// the gaps between cues left open, a cue that follows another at once joined to it.
#include <cstddef>
#include <utility>
#include <vector>

#include "bench/stream_segments.h"
#include "tests/cue_steps.h"

// Adds the cue's tones and silences; its last silence is the gap to whatever comes next,
// which the cue does not fix, unless joined: the next cue follows at once, and a tone of the
// same pitch runs on into it.
void AddHeardCue(std::vector<ExpectedStep>& steps, const std::vector<CueStep>& cue, bool joined);
// How many sounding stretches the steps make: where the next cue's first one is.
std::size_t SoundingCount(const std::vector<ExpectedStep>& steps);
// The sounding stretches of a recording: [begin, end) of each run of non-zero samples.
std::vector<std::pair<std::size_t, std::size_t>>
SoundingStretches(const std::vector<std::int16_t>& samples);
// Changes of the speaker (its pitch, 0 for silence, and when, in ms) as stretches of one
// sound with their lengths: neighbours of the same sound run together, and a silence shorter
// than noSilenceMs is none, as where one cue follows another at once.
std::vector<std::pair<unsigned, double>>
ChangeStretches(const std::vector<std::pair<unsigned, double>>& changes, double noSilenceMs);
