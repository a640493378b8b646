// The speaker through a real audio stream: SDL's disk driver writes the samples to a
// file, in which every tone and every gap of a cue must be found at its length and pitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/sound_cues.h"
#include "platform/sdl/sdl_devices.h"
#include "platform/sound/speaker.h"
#include "tests/scripted_run.h"
#include "tests/system_helpers.h"

namespace {

constexpr double SampleRate = 48000;

struct Segment {
    bool sounding;
    double ms;
    double hz; // from the rising edges, for a tone
};

// Splits the stream into tones and silences; a tone's rising edges give its pitch.
std::vector<Segment> Segments(const std::vector<std::int16_t>& samples) {
    std::vector<Segment> segments;
    std::size_t i = 0;
    while (i < samples.size()) {
        const bool sounding = samples[i] != 0;
        std::size_t end = i;
        int risingEdges = 0;
        while (end < samples.size() && (samples[end] != 0) == sounding) {
            if (end > i && samples[end] > 0 && samples[end - 1] < 0) {
                ++risingEdges;
            }
            ++end;
        }
        const double ms = static_cast<double>(end - i) * 1000 / SampleRate;
        segments.push_back({sounding, ms, risingEdges * 1000.0 / ms});
        i = end;
    }
    return segments;
}

TEST(SpeakerTest, EveryToneAndGapOfTheWinJingleReachesTheStream) {
    const std::string folder = MakeTempFolder();
    const std::string stream = folder + "/stream.raw";
    SetEnvironment("SDL_AUDIODRIVER", "disk");
    SetEnvironment("SDL_DISKAUDIOFILE", stream);
    UseDevices(SdlDevices());
    OpenSpeaker(false);
    PlayCue(WinJingle);
    CloseSpeaker();

    const std::vector<std::int16_t> samples = ReadStreamSamples(stream);
    RemoveFolder(folder);
    ASSERT_FALSE(samples.empty()) << "the disk audio driver wrote nothing";

    std::vector<Segment> segments = Segments(samples);
    // Leading and trailing silence are the stream's, not the cue's.
    if (!segments.empty() && !segments.front().sounding) {
        segments.erase(segments.begin());
    }
    while (!segments.empty() && !segments.back().sounding) {
        segments.pop_back();
    }
    // The jingle's tones and gaps, without the closing silence that the stream's end cuts.
    std::vector<Segment> expected;
    for (const SoundStretch& stretch : CueStretches(ExpectedCues().win)) {
        expected.push_back(
            {stretch.hz != 0, static_cast<double>(stretch.ms), static_cast<double>(stretch.hz)});
    }
    while (!expected.empty() && !expected.back().sounding) {
        expected.pop_back();
    }
    ASSERT_EQ(segments.size(), expected.size());
    for (std::size_t k = 0; k < segments.size(); ++k) {
        EXPECT_EQ(segments[k].sounding, expected[k].sounding) << k;
        // The disk driver paces itself in whole milliseconds and runs a few per cent fast;
        // a change placed at the next callback instead would lose the 10 ms gaps outright.
        EXPECT_NEAR(segments[k].ms, expected[k].ms, 5 + expected[k].ms * 0.08) << k;
        if (expected[k].sounding) {
            EXPECT_NEAR(segments[k].hz, expected[k].hz, expected[k].hz * 0.02) << k;
        }
    }
}

// Without a sound device the game says so in one line as the speaker opens and plays on in
// silence: SDL has no such driver, or its driver cannot open the device.
TEST(SpeakerTest, WithoutASoundDeviceItSaysSoInOneLineAndTheCuesGoOnInSilence) {
    const struct {
        const char* why;
        const char* driver;
        const char* file;
    } cases[] = {
        {"no such driver", "levorne-no-such-driver", ""},
        {"a device that cannot be opened", "disk", "/nonexistent/levorne/stream.raw"},
    };
    UseDevices(SdlDevices());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SetEnvironment("SDL_AUDIODRIVER", c.driver);
        SetEnvironment("SDL_DISKAUDIOFILE", c.file);
        testing::internal::CaptureStderr();
        OpenSpeaker(false);
        PlayCue(ClickBeep);
        CloseSpeaker();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.rfind("levorne: no sound: ", 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

} // namespace
