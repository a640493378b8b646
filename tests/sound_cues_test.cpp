// The four cues against their step tables, on the headless virtual clock.
#include <gtest/gtest.h>

#include <fstream>

#include "game/sound_cues.h"
#include "platform/headless/headless_devices.h"
#include "platform/sound/tone_log.h"
#include "platform/system/options.h"
#include "platform/timer/timer.h"
#include "tests/scripted_run.h"

namespace {

struct CueCase {
    const char* name;
    const Cue* cue;
    // The expected speaker changes, with their times from the cue's start.
    std::vector<ToneChange> changes;
    std::uint64_t length;
};

void PrintTo(const CueCase& c, std::ostream* out) {
    *out << c.name;
}

class SoundCueTest : public testing::TestWithParam<CueCase> {};

TEST_P(SoundCueTest, EachToneAndSilenceLastsWhatItsStepSays) {
    const CueCase& c = GetParam();
    UseDevices(HeadlessDevices());
    const std::string folder = MakeTempFolder();
    std::string error;
    ASSERT_TRUE(OpenToneLog(folder + "/tones.log", error));
    const std::uint64_t start = ProgramTimeMs();
    PlayCue(*c.cue);
    EXPECT_EQ(ProgramTimeMs() - start, c.length);
    CloseToneLog();
    std::ifstream log(folder + "/tones.log");
    std::vector<ToneChange> changes;
    ToneChange change{};
    while (log >> change.ms >> change.hz) {
        changes.push_back({change.ms - start, change.hz});
    }
    ASSERT_EQ(changes.size(), c.changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].ms, c.changes[i].ms) << "step " << i;
        EXPECT_EQ(changes[i].hz, c.changes[i].hz) << "step " << i;
    }
    EXPECT_EQ(changes.back().hz, 0u); // never left sounding
    RemoveFolder(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cues, SoundCueTest,
    testing::Values(
        CueCase{"Title",
                &TitleJingle,
                {{0, 950}, {100, 900}, {200, 950}, {500, 300}, {700, 0}, {725, 300}, {1025, 0}},
                2525},
        CueCase{"Click", &ClickBeep, {{0, 300}, {300, 0}}, 300},
        CueCase{"Win",
                &WinJingle,
                {{0, 300},
                 {200, 0},
                 {210, 500},
                 {410, 0},
                 {470, 400},
                 {670, 0},
                 {680, 700},
                 {1180, 0},
                 {1190, 0}},
                1790},
        CueCase{
            "Loss",
            &LossJingle,
            {{0, 200}, {400, 0}, {405, 100}, {705, 0}, {795, 75}, {1095, 0}, {1105, 50}, {1605, 0}},
            2205}),
    [](const testing::TestParamInfo<CueCase>& info) { return std::string(info.param.name); });

TEST(WaitMsTest, CountsWholeMillisecondsUpTo65535) {
    UseDevices(HeadlessDevices());
    const std::uint64_t start = ProgramTimeMs();
    WaitMs(0);
    EXPECT_EQ(ProgramTimeMs(), start);
    WaitMs(65535);
    EXPECT_EQ(ProgramTimeMs() - start, 65535u);
}

} // namespace
