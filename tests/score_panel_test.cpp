// The score panel and the screen's text tell the same score: one the panel has no room for
// (from 10000 up, from -1000 down) is drawn nowhere and told as none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_flow.h"
#include "game/game_state.h"
#include "game/scene.h"
#include "game/screen_report.h"
#include "platform/headless/headless_devices.h"
#include "platform/video/graphics.h"
#include "platform/video/screen_text.h"

namespace {

ScreenText Told;
void KeepScreenText(const ScreenText& text) {
    Told = text;
}

// The panel's inside, below "Pointage".
bool PanelHasInk(const std::vector<std::uint8_t>& before) {
    const std::uint8_t* screen = ScreenPixels();
    for (int y = 420; y <= 450; ++y) {
        for (int x = 560; x <= 630; ++x) {
            if (screen[y * ScreenWidth + x] != before[y * ScreenWidth + x]) {
                return true;
            }
        }
    }
    return false;
}

TEST(ScorePanelTest, TheScreenTextTellsTheScoreThePanelShowsAndNoneWhereItShowsNone) {
    const struct {
        int score;
        std::string told;
    } cases[] = {
        {0, "0"},   {9999, "9999"}, {10000, ""}, {32767, ""},
        {-1, "-1"}, {-999, "-999"}, {-1000, ""}, {-32768, ""},
    };
    Devices devices = HeadlessDevices();
    devices.tellScreenText = KeepScreenText;
    UseDevices(devices);
    InitGraph();
    for (const auto& [score, told] : cases) {
        SCOPED_TRACE(score);
        DrawScorePanel();
        const std::vector<std::uint8_t> panel(ScreenPixels(),
                                              ScreenPixels() + ScreenWidth * ScreenHeight);
        Score = static_cast<std::int16_t>(score);
        DrawScoreText();
        Told = ScreenText{};
        ReportScreen(GameOutcome::Playing);
        EXPECT_EQ(Told.score, told);
        EXPECT_EQ(PanelHasInk(panel), !told.empty());
    }
}

} // namespace
