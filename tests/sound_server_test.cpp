// The speaker as a player hears it: the game's cues through SDL's PulseAudio output to a
// sound server of the test's own, its sink's monitor recorded, cut into tones and silences
// and held against the cues as designed, at the server buffer the game asks for, at the
// larger ones a player may set (PULSE_LATENCY_MSEC), and on a sink that starts late.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "bench/stream_segments.h"
#include "game/sound_cues.h"
#include "platform/sdl/sdl_devices.h"
#include "platform/sound/speaker.h"
#include "tests/heard_steps.h"
#include "tests/scripted_run.h"
#include "tests/sound_server.h"
#include "tests/system_helpers.h"
#include "tests/tone_spectrum.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Rate = 48000;
constexpr double SdlBufferMs = 512 * 1000.0 / Rate;

struct ServerCase {
    std::string name;
    std::string latencyMs; // PULSE_LATENCY_MSEC as the player set it; empty: the game's choice
    double serverBufferMs; // the buffer the server then keeps ahead of its sink
    bool lateStart;        // the sink wakes from its suspension a while after the game opened
    ServerKind kind;       // PulseAudio itself, or PipeWire's server at a least quantum
};

void PrintTo(const ServerCase& server, std::ostream* out) {
    *out << server.name;
}

// Unless the player chose a buffer, the game asks the server for 20 ms: from PipeWire a
// quantum of 256 samples, where the machine's least allows it.
const ServerCase Cases[] = {
    {"TheGamesOwnBuffer", "", 20, false, {}},
    {"Latency30", "30", 30, false, {}},
    {"Latency60", "60", 60, false, {}},
    {"LateStart", "", 20, true, {}},
    {"PipeWire", "", PipeWireBufferMs(20, 256), false, {true, 0}},
    {"PipeWireQuantum1024", "", PipeWireBufferMs(20, 1024), false, {true, 1024}},
};

// Every change the game handed the speaker, at the moment it stamped it: a loaded machine's
// wait may overrun, and the speaker is held to the game's own clock, which the tone log keeps.
std::vector<std::pair<unsigned, std::uint64_t>> Stamped;

void StampTone(unsigned hz, std::uint64_t atUs) {
    Stamped.emplace_back(hz, atUs);
    SdlDevices().setTone(hz, atUs);
}

const Devices& StampingSdlDevices() {
    static const Devices devices = [] {
        Devices stamping = SdlDevices();
        stamping.setTone = StampTone;
        return stamping;
    }();
    return devices;
}

// The stamped changes as stretches of one sound, in ms: neighbours of the same sound run
// together, a silence of no length is none.
std::vector<std::pair<unsigned, double>> StampedStretches() {
    std::vector<std::pair<unsigned, double>> changes;
    for (const auto& [hz, atUs] : Stamped) {
        changes.emplace_back(hz, static_cast<double>(atUs) / 1000);
    }
    return ChangeStretches(changes, 0.5);
}

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

class SoundServerTest : public testing::TestWithParam<ServerCase> {
  protected:
    void SetUp() override { folder = MakeTempFolder(); }
    void TearDown() override {
        server.Stop();
        RemoveFolder(folder);
    }
    std::string folder;
    SoundServer server;
};

TEST_P(SoundServerTest, EveryStepOfTheCuesSoundsAtItsLengthAndTheBeepSoonAfterItsPress) {
    const ServerCase& test = GetParam();
    // Only a machine set up without PipeWire goes without its case; CI has it installed.
    const std::string missing = MissingServerProgram(test.kind);
    if (!missing.empty() && test.kind.pipeWire && std::getenv("CI") == nullptr) {
        GTEST_SKIP() << missing << " is not installed (scripts/setup-debian.sh installs it)";
    }
    ASSERT_EQ(missing, "") << "the sound server's program is not installed";
    std::string error;
    ASSERT_TRUE(server.Start(folder, error, test.kind)) << error;
    ASSERT_TRUE(server.StartRecording(error)) << error;
    SetEnvironment("PULSE_SERVER", server.Address());
    SetEnvironment("SDL_AUDIODRIVER", "pulseaudio");
    if (test.latencyMs.empty()) {
        unsetenv("PULSE_LATENCY_MSEC");
    } else {
        SetEnvironment("PULSE_LATENCY_MSEC", test.latencyMs);
    }
    std::thread waking;
    if (test.lateStart) {
        ASSERT_EQ(server.Control({"suspend-sink", "speaker", "1"}), 0);
        waking = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            server.Control({"suspend-sink", "speaker", "0"});
        });
    }
    Stamped.clear();
    UseDevices(StampingSdlDevices());
    // As the game plays them: the title at the start, a click's beep, and the last letter's
    // beep running into the win jingle; then a lost game.
    const Clock::time_point opened = Clock::now();
    OpenSpeaker(false);
    PlayCue(TitleJingle);
    WaitMs(700);
    const Clock::time_point firstPress = Clock::now();
    PlayCue(ClickBeep);
    WaitMs(900);
    const Clock::time_point secondPress = Clock::now();
    PlayCue(ClickBeep);
    PlayCue(WinJingle);
    WaitMs(300);
    PlayCue(LossJingle);
    CloseSpeaker();
    if (waking.joinable()) {
        waking.join();
    }
    const Recording recording = server.Stop();

    std::vector<ExpectedStep> expected;
    AddHeardCue(expected, ExpectedCues().title, false);
    // The beeps start the sounding stretches that follow the title's.
    const std::size_t firstBeep = SoundingCount(expected);
    AddHeardCue(expected, ExpectedCues().click, false);
    AddHeardCue(expected, ExpectedCues().click, true);
    AddHeardCue(expected, ExpectedCues().win, false);
    AddHeardCue(expected, ExpectedCues().loss, false);
    const StreamCheck check = CheckStream(recording.samples, Rate, Rate, expected);
    ASSERT_TRUE(check.matched) << check.failure;

    // Every step within 1 ms and 0.3 % of its length: of its cue's, or of the length the
    // game's clock gave it where a wait overran on a busy machine.
    const std::vector<std::pair<unsigned, double>> stamped = StampedStretches();
    std::size_t measured = 0;
    for (const ExpectedStep& step : expected) {
        if (measured == check.measuredMs.size()) {
            break;
        }
        const double ms = check.measuredMs[measured];
        const double clockMs = measured < stamped.size() ? stamped[measured].second : step.ms;
        ++measured;
        if (step.ms >= 0) {
            const double tolerance = 1 + 0.003 * step.ms;
            EXPECT_TRUE(std::abs(ms - step.ms) <= tolerance || std::abs(ms - clockMs) <= tolerance)
                << step.hz << " Hz, step " << measured << ": " << ms << " ms where the cue makes "
                << step.ms << " and the game's clock " << clockMs;
        }
    }
    std::ostringstream worst;
    worst << check.worstErrorMs;
    RecordProperty("worst_step_error_ms", worst.str());

    // Each tone that sounds alone clean; the beeps within one of SDL's buffers and the
    // server's after their presses (a millisecond more for the recording's own reads).
    const auto stretches = SoundingStretches(recording.samples);
    std::vector<unsigned> alone;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const bool toneAlone = expected[k].hz != 0 && (k == 0 || expected[k - 1].hz == 0) &&
                               (k + 1 == expected.size() || expected[k + 1].hz == 0);
        const bool groupStart = expected[k].hz != 0 && (k == 0 || expected[k - 1].hz == 0);
        if (groupStart) {
            alone.push_back(toneAlone ? expected[k].hz : 0);
        }
    }
    ASSERT_EQ(alone.size(), stretches.size());
    const std::size_t edge = Rate * 3 / 1000;
    for (std::size_t k = 0; k < stretches.size(); ++k) {
        if (alone[k] != 0) {
            EXPECT_GE(OffHarmonicDecibels(recording.samples, stretches[k].first + edge,
                                          stretches[k].second - edge, alone[k], Rate),
                      50)
                << alone[k] << " Hz, stretch " << k;
        }
    }
    if (!test.lateStart) {
        const double limitMs = SdlBufferMs + test.serverBufferMs + 1;
        const double firstMs =
            MsBetween(firstPress, PlayedAt(recording, stretches[firstBeep].first));
        const double secondMs =
            MsBetween(secondPress, PlayedAt(recording, stretches[firstBeep + 1].first));
        RecordProperty("press_to_sound_ms",
                       std::to_string(firstMs) + " " + std::to_string(secondMs));
        EXPECT_LE(firstMs, limitMs);
        EXPECT_LE(secondMs, limitMs);
        std::cerr << test.name << ": worst step error " << check.worstErrorMs << " ms ("
                  << check.worstStep << "), press to sound " << firstMs << " and " << secondMs
                  << " ms\n";
    } else {
        // The sink did wake late: the title sounded after it.
        const double startMs = MsBetween(opened, PlayedAt(recording, stretches[0].first));
        EXPECT_GE(startMs, 250);
        std::cerr << test.name << ": worst step error " << check.worstErrorMs << " ms ("
                  << check.worstStep << "), the title's first sample " << startMs
                  << " ms after the open\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, SoundServerTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ServerCase>& info) {
                             return info.param.name;
                         });

} // namespace
