#pragma once
// Where the speaker's changes go in an audio stream whose clock is not quite the system's
// (SDL's disk driver runs 5 % fast; a sound card a little off). Clock time turns into
// samples at the rate the device really takes them: the slope of a straight line through
// all its callbacks, stream sample against clock. The changes of a cue follow each other
// in samples, each placed from the one before it, so the callbacks' jitter never reaches a
// tone's length; the first change after a pause is placed from the latest callback, two
// buffers ahead of it. A device that stalls (a late callback, or a burst of early ones to
// catch up) keeps its rate: the cue goes on in its rhythm, a little later. Used under the speaker's
// lock by the game and the audio thread.
#include <cstdint>

constexpr int StreamRate = 48000;
constexpr int StreamBufferSamples = 512;

struct StreamPlacement {
    std::uint64_t openedAtUs = 0;
    // The callbacks so far: sums of clock (from the first callback) and stream sample, and
    // of their squares and products; the latest one.
    double count = 0, sumUs = 0, sumSample = 0, sumUsUs = 0, sumUsSample = 0;
    double firstUs = 0;
    double latestUs = 0, latestSample = 0;
    // How much later than its line the device runs after its stalls: the line is fitted
    // through the callbacks less that, so a stall moves where the stream is, not its rate.
    double stalledUs = 0;
    // The last change placed.
    bool placed = false;
    std::uint64_t placedAtUs = 0;
    double placedSample = 0;
};

// A new stream, its sample 0 taken at openedAtUs until a callback says otherwise.
void StartStream(StreamPlacement& stream, std::uint64_t openedAtUs);
// The audio thread's callback at nowUs, about to fill the stream from firstSample on.
void RecordCallback(StreamPlacement& stream, std::uint64_t nowUs, std::int64_t firstSample);
// The stream sample at which a change made at atUs takes effect.
std::int64_t PlaceChange(StreamPlacement& stream, std::uint64_t atUs);
