// Where the speaker's changes go in a stream whose device runs off the system's clock: a
// simulated device takes its buffers at a rate of its own, with jitter, and the changes of
// a cue must keep their lengths in the device's own time.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/stream_placement.h"
#include "tests/scripted_run.h"

namespace {

// A device that takes a buffer every StreamBufferSamples / (StreamRate * pace) seconds,
// each callback up to 300 us late or early.
struct SimulatedDevice {
    double pace;
    double periodUs = StreamBufferSamples * 1e6 / (StreamRate * pace);
    double nextUs = 1000;
    std::int64_t sample = 0;
    int callbacks = 0;
    double stallUs = 0; // added to every callback from now on
};

void RunUntil(StreamPlacement& stream, SimulatedDevice& device, double untilUs) {
    while (device.nextUs + device.stallUs <= untilUs) {
        const double jitter = (device.callbacks * 7919 % 601) - 300;
        RecordCallback(stream, static_cast<std::uint64_t>(device.nextUs + device.stallUs + jitter),
                       device.sample);
        device.sample += StreamBufferSamples;
        device.nextUs += device.periodUs;
        ++device.callbacks;
    }
}

// The loss jingle's changes, in microseconds from its start.
std::vector<std::uint64_t> LossChangesUs() {
    std::vector<std::uint64_t> us;
    for (const ToneChange& change : CueChanges(ExpectedCues().loss)) {
        us.push_back(change.ms * 1000);
    }
    return us;
}
const std::vector<std::uint64_t> LossSteps = LossChangesUs();

class StreamPlacementTest : public testing::TestWithParam<double> {
  protected:
    void SetUp() override { StartStream(stream, 0); }
    // Plays the steps from startUs on; returns each change's sample. stallAfter: the
    // device stops for stallUs after that many steps; catchUpAfter: after that many, it
    // takes the buffers it missed in a burst, back on its line.
    std::vector<std::int64_t> Play(std::uint64_t startUs, std::size_t stallAfter = 99,
                                   double stallUs = 0, std::size_t catchUpAfter = 99) {
        std::vector<std::int64_t> samples;
        for (std::size_t k = 0; k < LossSteps.size(); ++k) {
            if (k == stallAfter) {
                device.stallUs += stallUs;
            }
            if (k == catchUpAfter) {
                device.stallUs -= stallUs;
            }
            const std::uint64_t at = startUs + LossSteps[k];
            RunUntil(stream, device, static_cast<double>(at));
            const std::int64_t sample = PlaceChange(stream, at);
            // The callback that comes next fills from here on: the change is in time.
            EXPECT_GE(sample, stream.latestSample + StreamBufferSamples) << "step " << k;
            samples.push_back(sample);
        }
        return samples;
    }
    // Each step's length in the device's own time, against the cue's.
    void ExpectStepsKeepTheirLengths(const std::vector<std::int64_t>& samples) const {
        const double samplesPerMs = StreamRate * GetParam() / 1000.0;
        for (std::size_t k = 1; k < samples.size(); ++k) {
            const double ms = static_cast<double>(samples[k] - samples[k - 1]) / samplesPerMs;
            const double wanted = static_cast<double>(LossSteps[k] - LossSteps[k - 1]) / 1000;
            EXPECT_NEAR(ms, wanted, 1.0) << "step " << k;
        }
    }

    StreamPlacement stream;
    SimulatedDevice device{GetParam()};
};

TEST_P(StreamPlacementTest, TheFirstCueKeepsItsLengthsFromTheDevicesFirstBuffers) {
    // The title jingle starts some 20 ms after the device opened.
    ExpectStepsKeepTheirLengths(Play(20000));
}

TEST_P(StreamPlacementTest, ALaterCueKeepsItsLengthsAndStartsFromTheLatestBuffer) {
    Play(20000);
    // Three seconds later: placed afresh, two buffers ahead of the device.
    const std::vector<std::int64_t> later = Play(3600000);
    ExpectStepsKeepTheirLengths(later);
    EXPECT_LE(later.front(), stream.latestSample + 4 * StreamBufferSamples);
}

TEST_P(StreamPlacementTest, ACueAsTheDeviceOpensKeepsItsLengthsBeforeItsFirstBuffer) {
    // The device's first callback comes a millisecond after the cue's first change.
    ExpectStepsKeepTheirLengths(Play(0));
}

TEST_P(StreamPlacementTest, AfterTheDeviceStallsTheRestOfTheCueKeepsItsRhythm) {
    ExpectStepsKeepTheirLengths(Play(20000, 3, 30000));
}

TEST_P(StreamPlacementTest, AfterTheDeviceCatchesUpInABurstTheRestOfTheCueKeepsItsRhythm) {
    ExpectStepsKeepTheirLengths(Play(20000, 2, 30000, 4));
}

INSTANTIATE_TEST_SUITE_P(Paces, StreamPlacementTest, testing::Values(1.0, 1.057, 0.962),
                         [](const testing::TestParamInfo<double>& info) {
                             return info.param == 1.0  ? std::string("RealTime")
                                    : info.param > 1.0 ? std::string("Fast")
                                                       : std::string("Slow");
                         });

} // namespace
