// A whole game from the title screen to six wrong picks and into the next game, shot at
// every stage; each shot is checked against the same scene drawn here, step by step.
#include <gtest/gtest.h>

#include <filesystem>

#include "bitmap/bitmap.h"
#include "fonts/run_text.h"
#include "game/scene.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/headless/headless_devices.h"
#include "platform/options.h"
#include "tests/scripted_run.h"

#ifndef LEVORNE_DATA_DIR
#error "the shipped data folder is needed"
#endif

namespace {

struct Area {
    int x1, y1, x2, y2;
};
constexpr Area FigureArea{0, 0, 249, 479};
constexpr Area UsedLettersArea{250, 431, 550, 479};
constexpr Area ScoreBox{560, 420, 630, 450};
constexpr Area HeadingArea{250, 0, 639, 60};
constexpr Area PointageArea{560, 399, 639, 418};

// The framebuffer as a shot left it, so the next stage can be drawn over it here.
void LoadScreen(const std::vector<std::uint8_t>& shot) {
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            PutPixel(x, y, shot[y * ScreenWidth + x]);
        }
    }
}

int Differences(const std::vector<std::uint8_t>& a, const std::uint8_t* b, Area area) {
    int count = 0;
    for (int y = area.y1; y <= area.y2; ++y) {
        for (int x = area.x1; x <= area.x2; ++x) {
            count += a[y * ScreenWidth + x] != b[y * ScreenWidth + x];
        }
    }
    return count;
}

int Ink(const std::vector<std::uint8_t>& shot, Area area) {
    const std::vector<std::uint8_t> black(shot.size(), 0);
    return Differences(shot, black.data(), area);
}

class SceneTest : public testing::Test {
  protected:
    void SetUp() override {
        folder = MakeTempFolder();
        WriteGameData(folder, {"CHAT", "CHAT"});
        for (const char* picture :
             {"tete.bmp", "corps.bmp", "bras1.bmp", "bras2.bmp", "jambe.bmp"}) {
            std::filesystem::copy_file(std::string(LEVORNE_DATA_DIR) + "/" + picture,
                                       folder + "/" + picture);
        }
        UseDevices(HeadlessDevices());
        SetDataDirectory(folder);
        InitGraph();
    }
    void TearDown() override { RemoveFolder(folder); }

    // Plays the title, six wrong picks, and the start of the next game, with shots.
    void PlaySixWrongPicks() {
        std::string script =
            "wait 1000\nshot " + Shot("title") + "\nwait 2000\nshot " + Shot("stage0") + "\n";
        const std::string wrong = "BDEFGI";
        for (std::size_t k = 0; k < wrong.size(); ++k) {
            const auto [x, y] = CellCentre(wrong[k]);
            script += "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 400\nshot " +
                      Shot("stage" + std::to_string(k + 1)) + "\n";
        }
        script += "wait 4000\nshot " + Shot("next") + "\n" + ClickOn("\x1b");
        const RunResult run = RunGame(folder, script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        tones = run.tones;
    }

    std::string Shot(const std::string& name) const { return folder + "/" + name + ".png"; }
    std::vector<std::uint8_t> Read(const std::string& name) const { return ReadShot(Shot(name)); }

    std::string folder;
    std::vector<ToneChange> tones;
};

TEST_F(SceneTest, TheTitleScreenShowsTheTitleAndTheHeadDuringItsJingle) {
    PlaySixWrongPicks();
    const auto title = Read("title");
    ClearDevice();
    DrawRunTextLarge("LE VORNE", 201, 101, 4, 4);
    ShowBitmap("tete.bmp", 190, 290);
    EXPECT_EQ(Differences(title, ScreenPixels(), {0, 0, 639, 479}), 0);
    EXPECT_GT(Ink(title, {190, 200, 400, 290}), 1000); // the head, under the title
    EXPECT_EQ(CountCue(std::vector<ToneChange>(tones.begin(), tones.begin() + 7), TitleTones), 1);
}

TEST_F(SceneTest, EachWrongPickAddsItsStageOfTheFigure) {
    PlaySixWrongPicks();
    const auto start = Read("stage0");
    EXPECT_EQ(Ink(start, FigureArea), 0) << "nothing of the figure before the first wrong pick";
    void (*const stages[])() = {DrawGallows,  DrawHead,      DrawBody,
                                DrawFirstArm, DrawSecondArm, DrawLeg};
    auto previous = start;
    for (int k = 1; k <= 6; ++k) {
        const auto shot = Read("stage" + std::to_string(k));
        LoadScreen(previous);
        stages[k - 1]();
        EXPECT_EQ(Differences(shot, ScreenPixels(), FigureArea), 0) << "stage " << k;
        EXPECT_GT(Differences(shot, previous.data(), FigureArea), 100) << "stage " << k;
        previous = shot;
    }
    const auto gallows = Read("stage1");
    for (int x = 10; x <= 25; ++x) {
        EXPECT_EQ(gallows[479 * ScreenWidth + x], 8) << "the post reaches the bottom row";
    }
}

TEST_F(SceneTest, TheNextGameStartsClearedWithItsScoreBoxRedrawn) {
    PlaySixWrongPicks();
    const auto lost = Read("stage6");
    const auto next = Read("next");
    EXPECT_EQ(Ink(next, FigureArea), 0);
    EXPECT_EQ(Ink(next, UsedLettersArea), 0);
    EXPECT_GT(Ink(lost, UsedLettersArea), 0) << "the used letters were shown";
    // The heading and "Pointage" are never cleared.
    const auto start = Read("stage0");
    EXPECT_EQ(Differences(next, start.data(), HeadingArea), 0);
    EXPECT_EQ(Differences(next, start.data(), PointageArea), 0);
    // A new box, with the score of the lost game.
    ClearDevice();
    DrawScorePanel();
    DrawRunTextMedium("-2", 582, 424, 4, 2);
    EXPECT_EQ(Differences(next, ScreenPixels(), ScoreBox), 0);
}

TEST_F(SceneTest, ABadPictureSaysSoAtTheTopLeftInTheStyleOfTheMoment) {
    // Not a bitmap: its message comes on the title screen in the default style, and at the
    // second wrong pick, after the first score box, in the stroked font.
    WriteFile(folder + "/tete.bmp", std::string(120, 'x'));
    PlaySixWrongPicks();
    const auto title = Read("title");
    ClearDevice();
    DrawRunTextLarge("LE VORNE", 201, 101, 4, 4);
    OutText("Not a valid Windows BitMap File.");
    EXPECT_EQ(Differences(title, ScreenPixels(), {0, 0, 639, 479}), 0);

    const auto head = Read("stage2");
    LoadScreen(Read("stage1"));
    SetColor(6); // the gallows' brown is the colour in force
    SetTextStyle(SmallFont, HorizDir, 7);
    OutText("Not a valid Windows BitMap File.");
    EXPECT_EQ(Differences(head, ScreenPixels(), FigureArea), 0);
}

} // namespace
