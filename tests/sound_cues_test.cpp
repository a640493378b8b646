// The game's four cues against the cue table as designed, on the headless virtual clock.
#include <gtest/gtest.h>

#include "game/sound_cues.h"
#include "platform/headless/headless_devices.h"
#include "platform/sound/tone_log.h"
#include "platform/start/options.h"
#include "platform/timer/timer.h"
#include "tests/scripted_run.h"

namespace {

// Plays each cue through PlayCue on the headless devices with the tone log open, then holds it
// against its designed steps: first the whole time it took on the program's clock, then the logged
// changes one by one. The log is closed before it is read back. A separate test holds WaitMs to
// the same clock.
struct CueCase {
    const char* name;
    const Cue* cue;
    // A pointer to member, so the table is read only when Expected() runs, not while the cases are
    // registered.
    std::vector<CueStep> CueTable::*designed;
    const std::vector<CueStep>& Expected() const { return ExpectedCues().*designed; }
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
    EXPECT_EQ(ProgramTimeMs() - start, CueLength(c.Expected()));
    CloseToneLog();
    std::vector<ToneChange> changes = ReadToneLog(folder + "/tones.log");
    for (ToneChange& change : changes) {
        // Logged times run on the program's clock; less start, they count from the cue's beginning
        // as the designed ones do.
        change.ms -= start;
    }
    const std::vector<ToneChange> expected = CueChanges(c.Expected());
    // A differing count ends the test here, because the loop indexes both lists by the length of
    // changes.
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].ms, expected[i].ms) << "step " << i;
        EXPECT_EQ(changes[i].hz, expected[i].hz) << "step " << i;
    }
    EXPECT_EQ(changes.back().hz, 0u); // never left sounding
    RemoveFolder(folder);
}

INSTANTIATE_TEST_SUITE_P(Cues, SoundCueTest,
                         testing::Values(CueCase{"Title", &TitleJingle, &CueTable::title},
                                         CueCase{"Click", &ClickBeep, &CueTable::click},
                                         CueCase{"Win", &WinJingle, &CueTable::win},
                                         CueCase{"Loss", &LossJingle, &CueTable::loss}),
                         [](const testing::TestParamInfo<CueCase>& info) {
                             // Becomes the end of the test's name, so it must be unique and hold
                             // only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST(WaitMsTest, CountsWholeMillisecondsUpTo65535) {
    UseDevices(HeadlessDevices());
    const std::uint64_t start = ProgramTimeMs();
    WaitMs(0);
    EXPECT_EQ(ProgramTimeMs(), start);
    // The largest unsigned 16-bit value: a count kept in a signed 16-bit number would fail here.
    WaitMs(65535);
    EXPECT_EQ(ProgramTimeMs() - start, 65535u);
}

} // namespace
