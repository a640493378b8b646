#pragma once
// Where the speaker's changes go in an audio stream whose callbacks are no clock: a sound
// server may ask for two or three buffers at one wake-up, take periods of another size than
// the buffer's (wine's 480 frames against SDL's 512 samples), start late or stall. What holds
// is what the device took: samples, at its nominal rate unless it is plainly off it over
// seconds.
//
// The changes of a cue follow each other in samples, each placed from the one before it at
// the device's rate, so no callback pattern reaches a tone's length. The first change after
// a long silence goes into the next buffer the device will take, at its moment within it:
// the line of the furthest the device has asked for lately, going on at its rate. Used under
// the speaker's lock by the game and the audio thread.
#include <cstdint>

constexpr int StreamRate = 48000;
constexpr int StreamBufferSamples = 512;

// The callbacks of the last second, for the line of the furthest asked for.
constexpr int RecentCallbacks = 256;
// The drift: the furthest asked for in windows of a quarter second, against the nominal rate.
constexpr int DriftWindows = 9;

struct StreamPlacement {
    std::uint64_t openedAtUs = 0;
    double samplesPerUs = StreamRate / 1e6;
    // The end of what the callbacks have filled: the next buffer starts here.
    double filledSample = 0;
    int callbacks = 0;
    double firstCallbackUs = 0;
    // Each recent callback's clock and the end of what it filled, oldest overwritten first.
    double recentUs[RecentCallbacks] = {};
    double recentEnd[RecentCallbacks] = {};
    int recentCount = 0;
    int recentNext = 0;
    // The window being measured: its start and its furthest end less the nominal rate's
    // samples; the last windows' furthest ends and starts, oldest first.
    double windowStartUs = 0;
    double windowLead = 0;
    double windowLeads[DriftWindows] = {};
    double windowStarts[DriftWindows] = {};
    int windowCount = 0;
    // How far a callback has lately asked past the line: a busy machine's server that woke late
    // and took more at once than any wake-up before; let go by half every few seconds.
    double surprise = 0;
    // The last change placed.
    bool placed = false;
    std::uint64_t placedAtUs = 0;
    double placedSample = 0;
    unsigned placedHz = 0;
};

// A new stream, its sample 0 taken at openedAtUs until a callback says otherwise.
void StartStream(StreamPlacement& stream, std::uint64_t openedAtUs);
// The audio thread's callback at nowUs, about to fill count samples from firstSample on.
void RecordCallback(StreamPlacement& stream, std::uint64_t nowUs, std::int64_t firstSample,
                    int count);
// The stream sample at which a change to hz made at atUs takes effect: never in a buffer the
// device already has.
std::int64_t PlaceChange(StreamPlacement& stream, std::uint64_t atUs, unsigned hz);
