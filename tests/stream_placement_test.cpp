// Where the speaker's changes go in a stream whose device is driven as sound servers drive
// them: periods of other sizes than SDL's buffer, several buffers at one wake-up, a late
// start, a stall, a clock a little off. Every step of a cue must keep its length as the
// device plays it, and a beep must go into the next buffer the device takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/stream_placement.h"
#include "tests/scripted_run.h"

namespace {

// A device plays at pace times the nominal rate from startUs on. Each time it has played a
// period it wakes the writer, which fills its buffer to bufferSamples ahead of what it has
// played with SDL's callbacks, all at that one wake-up; at the open the writer fills it
// once. From stallAtUs it stops playing for stallUs. From lateAtUs the writer's wake-ups
// come late, all of them at lateAtUs + lateUs, while the device plays on from its buffer.
// The title jingle starts titleAtUs after the open. Each callback fills callbackSamples.
struct DevicePattern {
    std::string name;
    double pace;
    int periodSamples;
    int bufferSamples;
    double startUs = 0;
    double stallAtUs = 0;
    double stallUs = 0;
    double lateAtUs = 0;
    double lateUs = 0;
    double titleAtUs = 20000;
    int callbackSamples = StreamBufferSamples;
};

void PrintTo(const DevicePattern& pattern, std::ostream* out) {
    *out << pattern.name;
}

struct Callback {
    double us;
    std::int64_t firstSample;
};

class SimulatedDevice {
  public:
    explicit SimulatedDevice(const DevicePattern& pattern) : pattern(pattern) {
        std::int64_t written = 0;
        while (written < pattern.bufferSamples) {
            callbacks.push_back({50.0 * static_cast<double>(callbacks.size()), written});
            written += pattern.callbackSamples;
        }
        for (int k = 1; PlayedAtUs(static_cast<double>(k) * pattern.periodSamples) < 9e6; ++k) {
            const double played = static_cast<double>(k) * pattern.periodSamples;
            // A wake-up comes a little late, never early.
            double wakeUs = PlayedAtUs(played) + static_cast<double>(k * 7919 % 401);
            if (pattern.lateUs > 0 && wakeUs >= pattern.lateAtUs &&
                wakeUs < pattern.lateAtUs + pattern.lateUs) {
                wakeUs = pattern.lateAtUs + pattern.lateUs;
            }
            // The wake-ups held back come one after the other, in a burst.
            wakeUs = std::max(wakeUs, callbacks.back().us + 30.0);
            for (int j = 0; written < played + pattern.bufferSamples; ++j) {
                callbacks.push_back({wakeUs + 30.0 * j, written});
                written += pattern.callbackSamples;
            }
        }
    }
    // When the device plays the sample.
    double PlayedAtUs(double sample) const {
        const double us = pattern.startUs + sample / (pattern.pace * StreamRate / 1e6);
        return pattern.stallUs > 0 && us >= pattern.stallAtUs ? us + pattern.stallUs : us;
    }
    // Hands the stream every callback made by atUs; what they have filled so far.
    std::int64_t RunUntil(StreamPlacement& stream, double atUs) {
        while (next < callbacks.size() && callbacks[next].us <= atUs) {
            RecordCallback(stream, static_cast<std::uint64_t>(callbacks[next].us),
                           callbacks[next].firstSample, pattern.callbackSamples);
            filled = callbacks[next].firstSample + pattern.callbackSamples;
            ++next;
        }
        return filled;
    }

  private:
    DevicePattern pattern;
    std::vector<Callback> callbacks;
    std::size_t next = 0;
    std::int64_t filled = 0;
};

struct PlayedChange {
    double atUs;      // when the game made it
    double heardUs;   // when the device played it
    double soonestUs; // when the device played the first sample not yet given it
};

// Plays the cue's changes from startUs on, each one where the stream places it.
std::vector<PlayedChange> PlayCue(StreamPlacement& stream, SimulatedDevice& device,
                                  const std::vector<CueStep>& cue, double startUs) {
    std::vector<PlayedChange> played;
    for (const ToneChange& change : CueChanges(cue)) {
        const double at = startUs + static_cast<double>(change.ms) * 1000;
        const std::int64_t filled = device.RunUntil(stream, at);
        const std::int64_t sample = PlaceChange(stream, static_cast<std::uint64_t>(at), change.hz);
        EXPECT_GE(sample, filled) << "a change placed in a buffer the device already has";
        played.push_back({at, device.PlayedAtUs(static_cast<double>(sample)),
                          device.PlayedAtUs(static_cast<double>(filled))});
    }
    return played;
}

// Every step as the device plays it within 1 ms and 0.3 % of its length; a step during
// which the device stalled is longer by the stall, and none after it.
void ExpectStepsKeepTheirLengths(const std::vector<PlayedChange>& played,
                                 const DevicePattern& pattern, const std::string& cue) {
    for (std::size_t k = 1; k < played.size(); ++k) {
        const double wantedMs = (played[k].atUs - played[k - 1].atUs) / 1000;
        double heardMs = (played[k].heardUs - played[k - 1].heardUs) / 1000;
        if (pattern.stallUs > 0 && played[k - 1].heardUs <= pattern.stallAtUs &&
            played[k].heardUs > pattern.stallAtUs) {
            heardMs -= pattern.stallUs / 1000;
        }
        EXPECT_NEAR(heardMs, wantedMs, 1 + 0.003 * wantedMs) << cue << " step " << k;
    }
}

const DevicePattern Patterns[] = {
    {"EachBufferAtItsTime", 1.0, 512, 1024},
    {"ShorterPeriods", 1.0, 384, 1024},
    {"PeriodsOfHalfAServerBuffer", 1.0, 720, 1440 + 512},
    {"TwoOrThreeBuffersAtOneWakeUp", 1.0, 1440, 2880},
    // PipeWire at its quantum of 1024 samples, beyond which its PulseAudio server grants a
    // 20 ms stream 736: two buffers at each wake-up, a quantum apart.
    {"PipeWiresQuantumOf1024", 1.0, 1024, 1024 + 736},
    {"WinesPeriodsOf480", 1.0, 480, 1024},
    {"LateStart", 1.0, 512, 1024, 300000},
    {"LateStartWithLongPeriods", 1.0, 1440, 2880, 450000},
    {"StallInsideACue", 1.0, 512, 1024, 0, 4100000, 40000},
    {"WriterBehindThenCatchingUpInABurst", 1.0, 512, 2880, 0, 0, 0, 3900000, 40000},
    {"ACueAsTheDeviceOpens", 1.0, 512, 1024, 0, 0, 0, 0, 0, 0},
    {"SoundCardATenthPerCentFast", 1.001, 720, 1440 + 512},
    {"SoundCardATenthPerCentSlow", 0.999, 480, 1024},
    // A device whose callbacks fill its own 10 ms steps, one buffer each time it moves on.
    {"DirectSoundsTenMillisecondSteps", 1.0, 480, 960, 0, 0, 0, 0, 0, 20000, 480},
};

class StreamPlacementTest : public testing::TestWithParam<DevicePattern> {};

TEST_P(StreamPlacementTest, EveryStepKeepsItsLengthAndABeepGoesIntoTheNextBuffer) {
    const DevicePattern& pattern = GetParam();
    SimulatedDevice device(pattern);
    StreamPlacement stream;
    StartStream(stream, 0);

    // The title jingle as the device opens or soon after; the loss jingle and a click's
    // beep, each after a long silence.
    ExpectStepsKeepTheirLengths(PlayCue(stream, device, ExpectedCues().title, pattern.titleAtUs),
                                pattern, "title");
    const std::vector<PlayedChange> loss = PlayCue(stream, device, ExpectedCues().loss, 3600000);
    ExpectStepsKeepTheirLengths(loss, pattern, "loss");
    const std::vector<PlayedChange> click = PlayCue(stream, device, ExpectedCues().click, 6500000);
    ExpectStepsKeepTheirLengths(click, pattern, "click");

    // A cue after a long silence sounds as soon as the device's wake-ups let the rest of it
    // keep its rhythm: past the furthest they ask for, at most the device's buffer and one of
    // SDL's after it was made, a quarter of a wake-up's samples for one that asks for more
    // than the last, and 2 ms for the callbacks' jitter.
    const double soonestMs =
        (pattern.bufferSamples + pattern.callbackSamples + pattern.periodSamples / 4.0) * 1000.0 /
        StreamRate;
    for (const PlayedChange& first : {loss.front(), click.front()}) {
        EXPECT_GE(first.heardUs, first.soonestUs);
        EXPECT_LE((first.heardUs - first.atUs) / 1000, soonestMs + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, StreamPlacementTest, testing::ValuesIn(Patterns),
                         [](const testing::TestParamInfo<DevicePattern>& info) {
                             return info.param.name;
                         });

// SDL's disk driver takes its samples some 5 % fast, a device might be as slow: the cues
// keep their lengths in its own time once its drift is measured.
class DriftingDeviceTest : public testing::TestWithParam<double> {};

TEST_P(DriftingDeviceTest, ALaterCueKeepsItsLengthsInTheDevicesTime) {
    const DevicePattern pattern{"Drifting", GetParam(), 512, 1024};
    SimulatedDevice device(pattern);
    StreamPlacement stream;
    StartStream(stream, 0);
    PlayCue(stream, device, ExpectedCues().title, 20000);
    ExpectStepsKeepTheirLengths(PlayCue(stream, device, ExpectedCues().loss, 3600000), pattern,
                                "loss");
    ExpectStepsKeepTheirLengths(PlayCue(stream, device, ExpectedCues().win, 6000000), pattern,
                                "win");
}

INSTANTIATE_TEST_SUITE_P(Paces, DriftingDeviceTest, testing::Values(1.057, 0.962),
                         [](const testing::TestParamInfo<double>& info) {
                             return info.param > 1.0 ? std::string("Fast") : std::string("Slow");
                         });

} // namespace
