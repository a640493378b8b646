#include "platform/sdl/stream_placement.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double NominalPerUs = StreamRate / 1e6;
// Two buffer periods ahead of the latest callback: a change always reaches the callback
// before its place in the stream.
constexpr double LatencySamples = 2 * StreamBufferSamples;
// A change this close after the one before is placed from it.
constexpr std::uint64_t FollowingUs = 2000000;
// A callback this much off its line is a stall, not jitter.
constexpr double StallUs = 3000;

// Stream samples a microsecond of the clock, as the callbacks so far show it; the nominal
// rate until they span a few buffers.
double SamplesPerUs(const StreamPlacement& stream) {
    if (stream.count < 3 || stream.latestUs - stream.firstUs < 20000) {
        return NominalPerUs;
    }
    const double n = stream.count;
    const double variance = n * stream.sumUsUs - stream.sumUs * stream.sumUs;
    return variance > 0 ? (n * stream.sumUsSample - stream.sumUs * stream.sumSample) / variance
                        : NominalPerUs;
}

double PlaceAt(const StreamPlacement& stream, std::uint64_t atUs) {
    const double perUs = SamplesPerUs(stream);
    const double ahead =
        stream.count == 0
            ? (static_cast<double>(atUs) - static_cast<double>(stream.openedAtUs)) * NominalPerUs +
                  LatencySamples
            : stream.latestSample + (static_cast<double>(atUs) - stream.latestUs) * perUs +
                  LatencySamples;
    if (stream.placed && atUs >= stream.placedAtUs && atUs - stream.placedAtUs <= FollowingUs) {
        const double following =
            stream.placedSample + static_cast<double>(atUs - stream.placedAtUs) * perUs;
        // Unless the stream has caught up with the cue (a callback has already filled the
        // place), or a stalled device has left the cue far ahead of it: after a stall the
        // rest of the cue keeps its rhythm, a little later.
        const double filled = stream.count == 0 ? 0 : stream.latestSample + StreamBufferSamples;
        if (following >= filled + 32 && following <= ahead + 8 * StreamBufferSamples) {
            return following;
        }
    }
    // Changes keep their order.
    return std::max(ahead, stream.placed ? stream.placedSample : 0.0);
}

} // namespace

void StartStream(StreamPlacement& stream, std::uint64_t openedAtUs) {
    stream = StreamPlacement{};
    stream.openedAtUs = openedAtUs;
}

void RecordCallback(StreamPlacement& stream, std::uint64_t nowUs, std::int64_t firstSample) {
    const auto now = static_cast<double>(nowUs);
    const auto sample = static_cast<double>(firstSample);
    if (stream.count == 0) {
        stream.firstUs = now;
    } else {
        const double off =
            now - stream.latestUs - (sample - stream.latestSample) / SamplesPerUs(stream);
        if (off > StallUs || off < -StallUs) {
            stream.stalledUs += off;
        }
    }
    const double us = now - stream.stalledUs - stream.firstUs;
    stream.count += 1;
    stream.sumUs += us;
    stream.sumSample += sample;
    stream.sumUsUs += us * us;
    stream.sumUsSample += us * sample;
    stream.latestUs = now;
    stream.latestSample = sample;
}

std::int64_t PlaceChange(StreamPlacement& stream, std::uint64_t atUs) {
    stream.placedSample = PlaceAt(stream, atUs);
    stream.placedAtUs = atUs;
    stream.placed = true;
    // The nearest sample, a half taken up: a place is never below 0.
    return static_cast<std::int64_t>(std::llround(stream.placedSample));
}
