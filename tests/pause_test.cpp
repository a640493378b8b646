// A pause counts from its call: the present that shows the screen before it, however long it
// takes, is part of the pause, so the first tone of a cue, over a screen drawn for it, is not
// lengthened.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/sound_cues.h"
#include "platform/devices.h"
#include "platform/sound/speaker.h"
#include "tests/scripted_run.h"

namespace {

// Devices on a clock of the test's own, whose every present takes 7 ms of it.
constexpr std::uint64_t PresentUs = 7000;
std::uint64_t ClockUs = 0;
std::vector<std::pair<unsigned, std::uint64_t>> Changes;

void Nothing() {}
void NoPointer(bool) {}
void NoTitle(const std::string&) {}
void SlowPresent() {
    ClockUs += PresentUs;
}
std::uint64_t Now() {
    return ClockUs;
}
void MoveClockTo(std::uint64_t untilUs) {
    ClockUs = std::max(ClockUs, untilUs);
}
void NoScreenText(const ScreenText&) {}
void RecordTone(unsigned hz, std::uint64_t atUs) {
    Changes.emplace_back(hz, atUs);
}

const Devices SlowScreen = {
    .start = Nothing,
    .end = Nothing,
    .openScreen = Nothing,
    .closeScreen = Nothing,
    .presentIfChanged = SlowPresent,
    .setPointerVisible = NoPointer,
    .setTitle = NoTitle,
    .toggleFullscreen = Nothing,
    .tellScreenText = NoScreenText,
    .nowUs = Now,
    .waitUntil = MoveClockTo,
    .openSpeaker = Nothing,
    .closeSpeaker = Nothing,
    .setTone = RecordTone,
    .scriptRanOut = nullptr,
};

TEST(PauseTest, CountsFromItsCallThoughThePresentBeforeItIsSlow) {
    UseDevices(SlowScreen);
    OpenSpeaker(false);
    ClockUs = 1000;
    WaitMs(100);
    EXPECT_EQ(ClockUs, 101000u);

    Changes.clear();
    PlayCue(ClickBeep);
    std::vector<std::pair<unsigned, std::uint64_t>> beep;
    for (const ToneChange& change : ClickTones) {
        beep.emplace_back(change.hz, 101000 + change.ms * 1000);
    }
    EXPECT_EQ(Changes, beep) << "the beep's tone lasted longer than its step";
    EXPECT_EQ(ClockUs, beep.back().second);
    CloseSpeaker();
}

} // namespace
