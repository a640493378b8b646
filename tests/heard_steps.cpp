/*
 * Builds the sound expected from cues and cuts what was heard into comparable stretches.
 * AddHeardCue is called once per cue, in playing order, on one growing list, which SoundingCount
 * can then index. The other two functions do the cutting, from samples or from speaker changes.
 */
#include "tests/heard_steps.h"

void AddHeardCue(std::vector<ExpectedStep>& steps, const std::vector<CueStep>& cue, bool joined) {
    for (const SoundStretch& stretch : CueStretches(cue)) {
        // A negative length marks an open gap, which must not be added to.
        if (!steps.empty() && steps.back().hz == stretch.hz && steps.back().ms >= 0) {
            steps.back().ms += static_cast<double>(stretch.ms);
        } else {
            steps.push_back({stretch.hz, static_cast<double>(stretch.ms)});
        }
    }
    if (steps.back().hz == 0) {
        // Dropping the empty silence lets the next cue's tone merge with this one.
        if (joined && steps.back().ms == 0) {
            steps.pop_back();
        } else {
            steps.back().ms = -1;
        }
    }
}

std::size_t SoundingCount(const std::vector<ExpectedStep>& steps) {
    std::size_t count = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // Tones without silence between them count once: 440, 880, 0, 440 gives 2.
        count += steps[k].hz != 0 && (k == 0 || steps[k - 1].hz == 0) ? 1 : 0;
    }
    return count;
}

std::vector<std::pair<std::size_t, std::size_t>>
SoundingStretches(const std::vector<std::int16_t>& samples) {
    std::vector<std::pair<std::size_t, std::size_t>> stretches;
    for (std::size_t i = 0; i < samples.size();) {
        if (samples[i] == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < samples.size() && samples[end] != 0) {
            ++end;
        }
        stretches.emplace_back(i, end);
        i = end;
    }
    return stretches;
}

std::vector<std::pair<unsigned, double>>
ChangeStretches(const std::vector<std::pair<unsigned, double>>& changes, double noSilenceMs) {
    std::vector<std::pair<unsigned, double>> stretches;
    // The last change only ends the stretch before it.
    for (std::size_t k = 0; k + 1 < changes.size(); ++k) {
        const unsigned hz = changes[k].first;
        const double ms = changes[k + 1].second - changes[k].second;
        if (hz == 0 && ms < noSilenceMs) {
            continue;
        }
        if (!stretches.empty() && stretches.back().first == hz) {
            stretches.back().second += ms;
        } else {
            stretches.emplace_back(hz, ms);
        }
    }
    return stretches;
}
