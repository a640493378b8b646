// The README's pictures in docs/ are what their script makes of the shipped data, and show
// what the README says they show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/scripted_run.h"

namespace {

// The two minimums are lower bounds on pixel counts over the whole picture, so small redrawings
// pass while a scene without its figure fails.
struct Screenshot {
    const char* file;
    int minimumSkin;  // light red (12) of the head and hands
    int minimumShirt; // blue (1) of the body and arms
    bool legsShown;   // brown (6) trousers below the belt
};

// Counts the pixels of one palette index in rows top to bottom, both included. The screen must
// hold 640 x 480 indices, one a byte, as ReadShot returns them.
int CountIn(const std::vector<std::uint8_t>& screen, std::uint8_t colour, int top, int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < 640; ++x) {
            count += screen[static_cast<std::size_t>(y * 640 + x)] == colour;
        }
    }
    return count;
}

// The game runs once for the whole suite; the cases only read the folder that run filled.
class ScreenshotTest : public testing::TestWithParam<Screenshot> {
  protected:
    static void SetUpTestSuite() {
        Folder = MakeTempFolder();
        const std::string source = LEVORNE_SOURCE_DIR;
        // The code is only kept here: each case asserts it before it looks at a picture.
        ExitCode =
            RunProgram({LEVORNE_BINARY, "--headless", "--seed", LEVORNE_SCREENSHOT_SEED, "--data",
                        source + "/data", "--script", source + "/docs/screenshots.script"},
                       {.folder = Folder}, 120000);
    }
    static void TearDownTestSuite() { RemoveFolder(Folder); }
    static std::string Folder;
    static int ExitCode;
};
std::string ScreenshotTest::Folder;
// Stays -1 if making the folder throws, so the cases then fail too.
int ScreenshotTest::ExitCode = -1;

TEST_P(ScreenshotTest, IsWhatItsScriptMakesAndShowsItsScene) {
    ASSERT_EQ(ExitCode, 0);
    const Screenshot& shot = GetParam();
    const std::vector<std::uint8_t> committed =
        ReadShot(std::string(LEVORNE_SOURCE_DIR) + "/docs/" + shot.file);
    // Compares decoded palette indices, not file bytes: the same picture compressed another way
    // still passes.
    EXPECT_TRUE(committed == ReadShot(Folder + "/" + shot.file))
        << "docs/" << shot.file << " is out of date: rewrite it with make screenshots";
    EXPECT_GE(CountIn(committed, 12, 0, 479), shot.minimumSkin);
    EXPECT_GE(CountIn(committed, 1, 0, 479), shot.minimumShirt);
    // The gallows' rope and post are brown too, but stop above the trousers.
    EXPECT_EQ(CountIn(committed, 6, 300, 420) > 1000, shot.legsShown);
}

INSTANTIATE_TEST_SUITE_P(Docs, ScreenshotTest,
                         testing::Values(Screenshot{"title-screen.png", 1000, 0, false},
                                         Screenshot{"game-in-progress.png", 1000, 3000, false},
                                         Screenshot{"game-lost.png", 1500, 5000, true}),
                         [](const testing::TestParamInfo<Screenshot>& info) {
                             // GoogleTest takes no dash or dot in a case's name:
                             // "game-in-progress.png" becomes GameInProgress.
                             std::string name = info.param.file;
                             std::string camel;
                             bool upper = true;
                             for (const char c : name.substr(0, name.find('.'))) {
                                 if (c == '-') {
                                     upper = true;
                                 } else {
                                     // Each word must start with a lower-case ASCII letter for
                                     // this shift to give its capital.
                                     camel += upper ? static_cast<char>(c - 'a' + 'A') : c;
                                     upper = false;
                                 }
                             }
                             return camel;
                         });

} // namespace
