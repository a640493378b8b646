#include "bench/stream_segments.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

struct Stretch {
    std::size_t begin, end; // samples [begin, end)
    bool sounding;
};

std::vector<Stretch> SoundingAndSilent(const std::vector<std::int16_t>& samples) {
    std::vector<Stretch> stretches;
    std::size_t i = 0;
    while (i < samples.size()) {
        const bool sounding = samples[i] != 0;
        std::size_t end = i;
        while (end < samples.size() && (samples[end] != 0) == sounding) {
            ++end;
        }
        stretches.push_back({i, end, sounding});
        i = end;
    }
    return stretches;
}

// Where a sounding stretch that plays several tones one after the other changes pitch.
// The wave's phase runs on across a change, so the k-th sign change of the stretch lies
// on the grid a + k * H of whichever tone sounds there (H: its half period in samples).
// Fitting each tone's grid on its own sign changes, away from the change, and solving
// for the point where both grids have counted the same number of half periods, places
// the change to a fraction of a sample.
std::vector<double> PitchChanges(const std::vector<std::int16_t>& samples, const Stretch& stretch,
                                 const std::vector<double>& halfPeriods) {
    std::vector<double> edges{static_cast<double>(stretch.begin)};
    for (std::size_t i = stretch.begin + 1; i < stretch.end; ++i) {
        if ((samples[i] > 0) != (samples[i - 1] > 0)) {
            edges.push_back(static_cast<double>(i));
        }
    }
    std::vector<double> changes;
    if (halfPeriods.size() < 2) {
        return changes;
    }
    constexpr std::size_t Window = 6;
    constexpr std::size_t FitEdges = 40;
    // Rough change points: the first window of half periods nearer the next tone's.
    std::vector<std::size_t> rough;
    std::size_t from = 1;
    for (std::size_t tone = 0; tone + 1 < halfPeriods.size(); ++tone) {
        std::size_t found = edges.size() - 1;
        for (std::size_t i = from; i + Window < edges.size(); ++i) {
            const double mean = (edges[i + Window] - edges[i]) / Window;
            if (std::abs(std::log(mean / halfPeriods[tone + 1])) <
                std::abs(std::log(mean / halfPeriods[tone]))) {
                found = i;
                break;
            }
        }
        rough.push_back(found);
        from = std::min(edges.size() - 1, found + Window);
    }
    // Each tone's grid anchor, from its own sign changes away from both of its ends.
    std::vector<double> anchors;
    for (std::size_t tone = 0; tone < halfPeriods.size(); ++tone) {
        const std::size_t first = tone == 0 ? 1 : rough[tone - 1] + Window;
        const std::size_t last = tone + 1 < halfPeriods.size() && rough[tone] > Window
                                     ? rough[tone] - Window
                                     : edges.size() - 1;
        const std::size_t begin = first;
        const std::size_t end = std::min(last, begin + FitEdges);
        double sum = 0;
        int count = 0;
        for (std::size_t i = begin; i < end && i < edges.size(); ++i) {
            sum += edges[i] - static_cast<double>(i) * halfPeriods[tone];
            ++count;
        }
        anchors.push_back(count > 0 ? sum / count : 0);
    }
    for (std::size_t tone = 0; tone + 1 < halfPeriods.size(); ++tone) {
        const double h1 = halfPeriods[tone], h2 = halfPeriods[tone + 1];
        double change = (anchors[tone] / h1 - anchors[tone + 1] / h2) / (1 / h1 - 1 / h2);
        // A fit gone astray keeps the rough place.
        const double low = edges[rough[tone] > Window ? rough[tone] - Window : 0];
        const double high = edges[std::min(edges.size() - 1, rough[tone] + Window)];
        if (!(change >= low && change <= high)) {
            change = edges[rough[tone]];
        }
        changes.push_back(change);
    }
    return changes;
}

// From the first to the last sign change inside the stretch: whole half periods only.
double PitchOf(const std::vector<std::int16_t>& samples, double begin, double end,
               double streamRate) {
    int changes = 0;
    std::size_t first = 0, last = 0;
    for (auto i = static_cast<std::size_t>(std::ceil(begin)) + 1; i < static_cast<std::size_t>(end);
         ++i) {
        if ((samples[i] > 0) != (samples[i - 1] > 0)) {
            first = changes == 0 ? i : first;
            last = i;
            ++changes;
        }
    }
    if (changes < 2) {
        return 0;
    }
    return (changes - 1) / 2.0 / (static_cast<double>(last - first) / streamRate);
}

} // namespace

StreamCheck CheckStream(const std::vector<std::int16_t>& samples, double streamRate,
                        double consumedRate, const std::vector<ExpectedStep>& expected) {
    StreamCheck check;
    // The expected steps as sounding groups (tones back to back), each followed by the
    // silence that ends it.
    std::vector<std::vector<ExpectedStep>> groups;
    std::vector<ExpectedStep> separators;
    for (const ExpectedStep& step : expected) {
        if (step.hz != 0) {
            if (groups.size() == separators.size()) {
                groups.emplace_back();
            }
            groups.back().push_back(step);
        } else if (groups.size() > separators.size()) {
            separators.push_back(step);
        }
    }
    std::vector<Stretch> sounding;
    for (const Stretch& stretch : SoundingAndSilent(samples)) {
        if (stretch.sounding) {
            sounding.push_back(stretch);
        }
    }
    if (sounding.size() != groups.size()) {
        std::ostringstream why;
        why << sounding.size() << " sounding stretches where the cues make " << groups.size()
            << " (a silence lost or a tone merged)";
        check.failure = why.str();
        return check;
    }
    const double msPerSample = 1000.0 / consumedRate;
    const auto noteError = [&](double samplesLong, const ExpectedStep& step,
                               const std::string& what) {
        const double ms = samplesLong * msPerSample;
        const double error = std::abs(ms - step.ms);
        if (step.ms >= 0 && error >= check.worstErrorMs) {
            check.worstErrorMs = error;
            std::ostringstream name;
            name.precision(4);
            name << what << " of " << step.ms << " ms lasted " << ms << " ms";
            check.worstStep = name.str();
        }
    };
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<double> halfPeriods;
        for (const ExpectedStep& step : groups[g]) {
            halfPeriods.push_back(streamRate / 2 / step.hz);
        }
        std::vector<double> bounds{static_cast<double>(sounding[g].begin)};
        for (double change : PitchChanges(samples, sounding[g], halfPeriods)) {
            bounds.push_back(change);
        }
        bounds.push_back(static_cast<double>(sounding[g].end));
        for (std::size_t t = 0; t < groups[g].size(); ++t) {
            const ExpectedStep& step = groups[g][t];
            noteError(bounds[t + 1] - bounds[t], step, std::to_string(step.hz) + " Hz tone");
            check.measuredMs.push_back((bounds[t + 1] - bounds[t]) * msPerSample);
            const double pitch = PitchOf(samples, bounds[t], bounds[t + 1], streamRate);
            if (std::abs(pitch / step.hz - 1) > check.worstPitchError) {
                check.worstPitchError = std::abs(pitch / step.hz - 1);
                std::ostringstream name;
                name.precision(4);
                name << "a tone of " << step.hz << " Hz sounded at " << pitch << " Hz";
                check.worstPitch = name.str();
            }
        }
        if (g + 1 < groups.size() && g < separators.size()) {
            const auto silent = static_cast<double>(sounding[g + 1].begin - sounding[g].end);
            noteError(silent, separators[g], "silence");
            check.measuredMs.push_back(silent * msPerSample);
        }
    }
    check.matched = check.worstPitchError < 0.02;
    if (!check.matched) {
        check.failure = check.worstPitch;
    }
    return check;
}
