// How soon a tone reaches the sound device: from the moment the game starts it (the click
// beep, right after the press) to its first sample taken by the device, with SDL's disk
// driver writing the stream to a file whose growth the test watches.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "game/sound_cues.h"
#include "platform/sdl/sdl_devices.h"
#include "platform/sdl/stream_placement.h"
#include "platform/sound/speaker.h"
#include "platform/timer/timer.h"
#include "tests/scripted_run.h"
#include "tests/system_helpers.h"

namespace {

struct Growth {
    double us;      // the program's clock
    double samples; // in the file by then
};

// The clock time at which the device took a sample: a straight line through the moments
// the file grew. The driver writes a buffer at each callback. On Linux it goes through
// stdio, so the file grows four buffers at a time, at the callback after them: the line
// meets the start of a buffer at the callback that took it. On Windows SDL writes it straight
// to the file, which grows by that buffer at its callback: the line meets its end there.
#ifdef _WIN32
constexpr double BufferTakenAtItsEnd = 1;
#else
constexpr double BufferTakenAtItsEnd = 0;
#endif

double TakenAtUs(const std::vector<Growth>& growth, double sample) {
    double n = 0, ss = 0, st = 0, sss = 0, sst = 0;
    for (const Growth& point : growth) {
        n += 1;
        ss += point.samples;
        st += point.us;
        sss += point.samples * point.samples;
        sst += point.samples * point.us;
    }
    const double slope = (n * sst - ss * st) / (n * sss - ss * ss);
    const double offset = (st - slope * ss) / n;
    const double buffer =
        static_cast<double>(static_cast<std::int64_t>(sample) / StreamBufferSamples) +
        BufferTakenAtItsEnd;
    return offset + slope * buffer * StreamBufferSamples;
}

TEST(BeepDelayTest, ATonesFirstSampleIsTakenWithinTwoBuffersOfItsStart) {
    const std::string folder = MakeTempFolder();
    const std::string stream = folder + "/stream.raw";
    SetEnvironment("SDL_AUDIODRIVER", "disk");
    SetEnvironment("SDL_DISKAUDIOFILE", stream);
    UseDevices(SdlDevices());
    OpenSpeaker(false);

    std::vector<Growth> growth;
    std::atomic<bool> watching{true};
    std::thread watcher([&] {
        std::uintmax_t size = 0;
        while (watching) {
            std::error_code error;
            const std::uintmax_t now = std::filesystem::file_size(stream, error);
            if (!error && now != size) {
                size = now;
                growth.push_back({static_cast<double>(ProgramTimeUs()),
                                  static_cast<double>(size) / sizeof(std::int16_t)});
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    // The device runs silent for a while, so its pace is known before the beep.
    WaitMs(300);
    const std::uint64_t startedUs = ProgramTimeUs();
    PlayCue(ClickBeep);
    WaitMs(300);
    CloseSpeaker();
    watching = false;
    watcher.join();

    const std::vector<std::int16_t> samples = ReadStreamSamples(stream);
    RemoveFolder(folder);
    std::size_t first = 0;
    while (first < samples.size() && samples[first] == 0) {
        ++first;
    }
    ASSERT_LT(first, samples.size()) << "the beep never reached the stream";
    ASSERT_GE(growth.size(), 10u) << "the stream grew too seldom to be timed";

    // A change goes into the next buffer the device takes: within about two buffers after it
    // was made. Another buffer is allowed for a machine that is busy elsewhere.
    const double bufferMs = StreamBufferSamples * 1000.0 / StreamRate;
    const double delayMs = (TakenAtUs(growth, static_cast<double>(first)) - startedUs) / 1000;
    RecordProperty("delay_us", static_cast<int>(delayMs * 1000));
    EXPECT_GT(delayMs, 0);
    EXPECT_LT(delayMs, 3 * bufferMs) << "the beep reached the device " << delayMs
                                     << " ms after it started, buffers of " << bufferMs << " ms";
}

} // namespace
