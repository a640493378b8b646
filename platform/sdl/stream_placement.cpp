#include "platform/sdl/stream_placement.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double NominalPerUs = StreamRate / 1e6;
// How long the furthest the device asked for stays in the line: long enough to hold every
// wake-up pattern a server repeats (wine skips a callback every 160 ms), short enough that a
// late start or a stall no longer delays the next beep a second later.
constexpr double RecentUs = 1000000;
constexpr double DriftWindowUs = 250000;
constexpr double PlainDrift = 0.005;
// Past this, a change starts afresh rather than following the last one.
constexpr std::uint64_t FollowingUs = 2000000;
// A silence longer than any inside a cue: the next tone may come sooner than its rhythm.
constexpr std::uint64_t LongSilenceUs = 500000;
// A change goes this far past the line, for the callbacks' jitter; further while the
// stream is young and its wake-up pattern not yet seen.
constexpr double JitterSamples = StreamRate / 1000.0;
constexpr double YoungSamples = 4 * StreamBufferSamples;
constexpr double YoungUs = 250000;
constexpr double SpreadShare = 4;
// A surprise lasts: it is halved in this time.
constexpr double SurpriseHalfLifeUs = 5000000;

double Median(double* values, int count) {
    std::sort(values, values + count);
    return count % 2 == 1 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

// The device's samples a microsecond: the nominal rate, unless the median slope of the
// windows' furthest ends (one stall, late start or burst does not bend it) shows a device
// that is plainly off it, as SDL's disk driver is by some 5 %. A sound card's clock is off by
// far less than the callbacks' jitter would make that slope wander by, and far less than
// matters over a cue; nominal until a second of windows.
double MeasuredPerUs(const StreamPlacement& stream) {
    const int windows = std::min(stream.windowCount, DriftWindows);
    if (windows < 5) {
        return NominalPerUs;
    }
    double slopes[DriftWindows];
    for (int k = 1; k < windows; ++k) {
        slopes[k - 1] = (stream.windowLeads[k] - stream.windowLeads[k - 1]) /
                        (stream.windowStarts[k] - stream.windowStarts[k - 1]);
    }
    const double drift = Median(slopes, windows - 1);
    return std::abs(drift) < PlainDrift * NominalPerUs ? NominalPerUs : NominalPerUs + drift;
}

void CloseWindow(StreamPlacement& stream) {
    if (stream.windowCount >= DriftWindows) {
        std::copy(stream.windowLeads + 1, stream.windowLeads + DriftWindows, stream.windowLeads);
        std::copy(stream.windowStarts + 1, stream.windowStarts + DriftWindows, stream.windowStarts);
    }
    const int last = std::min(stream.windowCount, DriftWindows - 1);
    stream.windowLeads[last] = stream.windowLead;
    stream.windowStarts[last] = stream.windowStartUs;
    ++stream.windowCount;
    stream.samplesPerUs = MeasuredPerUs(stream);
}

// The sample the device would ask for at atUs: the furthest any recent callback asked for,
// carried on at the device's rate; and how far its callbacks spread under that, as the
// wake-ups of a server that takes several buffers at once do.
struct Line {
    double sample;
    double spread;
};

Line LineAt(const StreamPlacement& stream, double atUs) {
    if (stream.recentCount == 0) {
        return {(atUs - static_cast<double>(stream.openedAtUs)) * NominalPerUs +
                    StreamBufferSamples,
                0};
    }
    double highest = stream.filledSample;
    double lowest =
        stream.filledSample +
        (atUs - stream.recentUs[(stream.recentNext + RecentCallbacks - 1) % RecentCallbacks]) *
            stream.samplesPerUs;
    for (int k = 0; k < stream.recentCount; ++k) {
        if (atUs - stream.recentUs[k] <= RecentUs) {
            const double carried =
                stream.recentEnd[k] + (atUs - stream.recentUs[k]) * stream.samplesPerUs;
            highest = std::max(highest, carried);
            lowest = std::min(lowest, carried);
        }
    }
    return {highest, highest - lowest};
}

} // namespace

void StartStream(StreamPlacement& stream, std::uint64_t openedAtUs) {
    stream = StreamPlacement{};
    stream.openedAtUs = openedAtUs;
}

void RecordCallback(StreamPlacement& stream, std::uint64_t nowUs, std::int64_t firstSample,
                    int count) {
    const auto now = static_cast<double>(nowUs);
    const double end = static_cast<double>(firstSample + count);
    if (stream.callbacks > 0 && now - stream.firstCallbackUs >= YoungUs) {
        const double latestUs =
            stream.recentUs[(stream.recentNext + RecentCallbacks - 1) % RecentCallbacks];
        stream.surprise *= std::exp2(-(now - latestUs) / SurpriseHalfLifeUs);
        stream.surprise = std::max(stream.surprise, end - LineAt(stream, now).sample);
    }
    stream.filledSample = std::max(stream.filledSample, end);
    stream.recentUs[stream.recentNext] = now;
    stream.recentEnd[stream.recentNext] = end;
    stream.recentNext = (stream.recentNext + 1) % RecentCallbacks;
    stream.recentCount = std::min(stream.recentCount + 1, RecentCallbacks);
    if (stream.callbacks == 0) {
        stream.firstCallbackUs = now;
        stream.windowStartUs = now;
        stream.windowLead = end - now * NominalPerUs;
    } else if (now - stream.windowStartUs >= DriftWindowUs) {
        CloseWindow(stream);
        stream.windowStartUs = now;
        stream.windowLead = end - now * NominalPerUs;
    } else {
        stream.windowLead = std::max(stream.windowLead, end - now * NominalPerUs);
    }
    ++stream.callbacks;
}

std::int64_t PlaceChange(StreamPlacement& stream, std::uint64_t atUs, unsigned hz) {
    const auto at = static_cast<double>(atUs);
    const bool young = stream.callbacks == 0 || at - stream.firstCallbackUs < YoungUs;
    // A server that wakes later than it did asks for more at once than it did: a part of its
    // spread more, or as much more as it lately asked, so that the rest of the cue stays ahead
    // of it.
    const Line line = LineAt(stream, at);
    const double fresh = line.sample + std::max(young ? YoungSamples : 0.0,
                                                JitterSamples + std::max(line.spread / SpreadShare,
                                                                         stream.surprise));
    double sample = fresh;
    if (stream.placed && atUs >= stream.placedAtUs && atUs - stream.placedAtUs <= FollowingUs) {
        const double following =
            stream.placedSample +
            static_cast<double>(atUs - stream.placedAtUs) * stream.samplesPerUs;
        const bool afterLongSilence =
            stream.placedHz == 0 && atUs - stream.placedAtUs >= LongSilenceUs;
        sample = afterLongSilence ? std::min(following, fresh) : following;
    }
    // Never into a buffer the device already has: a change that comes too late for its
    // place sounds in the next buffer, and the rest of the cue follows it from there.
    sample = std::max({sample, stream.filledSample, stream.placed ? stream.placedSample : 0.0});
    stream.placed = true;
    stream.placedAtUs = atUs;
    stream.placedSample = sample;
    stream.placedHz = hz;
    // The nearest sample, a half taken up: a place is never below 0.
    return static_cast<std::int64_t>(std::llround(sample));
}
