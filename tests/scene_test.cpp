// A whole game from the title screen to six wrong picks and into the next game, shot at
// every stage; each shot is checked against what the scene was designed to show: the title's
// and the heading's ink, the gallows' pixels, each picture at its anchor from its own file,
// and the score box's bevel drawn here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <utility>

#include "platform/files/data_folder.h"
#include "platform/headless/headless_devices.h"
#include "platform/start/options.h"
#include "platform/video/graphics.h"
#include "platform/video/out_text.h"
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

int At(const std::vector<std::uint8_t>& shot, int x, int y) {
    return shot[y * ScreenWidth + x];
}

// The box of the pixels of one colour inside the area.
Area BoxOfColour(const std::vector<std::uint8_t>& shot, int colour, Area area) {
    Area box{ScreenWidth, ScreenHeight, -1, -1};
    for (int y = area.y1; y <= area.y2; ++y) {
        for (int x = area.x1; x <= area.x2; ++x) {
            if (At(shot, x, y) == colour) {
                box = {std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x),
                       std::max(box.y2, y)};
            }
        }
    }
    return box;
}

// The pixels of one colour inside the area.
int Count(const std::vector<std::uint8_t>& shot, int colour, Area area) {
    int count = 0;
    for (int y = area.y1; y <= area.y2; ++y) {
        for (int x = area.x1; x <= area.x2; ++x) {
            count += At(shot, x, y) == colour;
        }
    }
    return count;
}

// "LE VORNE" on the title screen.
constexpr Area TitleBox{201, 101, 413, 150};

// The score box's colours, row by row, drawn here from its bevel's steps: a light grey face,
// three white lines along the top and the left, three dark grey along the bottom and the
// right, each one pixel further in, and a light grey diagonal into the top left and the
// bottom right corners.
std::vector<std::vector<int>> DesignedScoreBox() {
    const Area b = ScoreBox;
    std::vector<std::vector<int>> box(
        static_cast<std::size_t>(b.y2 - b.y1 + 1),
        std::vector<int>(static_cast<std::size_t>(b.x2 - b.x1 + 1), 7));
    // A line across, down or at 45 degrees, both ends included.
    const auto line = [&](int x1, int y1, int x2, int y2, int colour) {
        const int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
        for (int x = x1, y = y1;; x += dx, y += dy) {
            box[static_cast<std::size_t>(y - b.y1)][static_cast<std::size_t>(x - b.x1)] = colour;
            if (x == x2 && y == y2) {
                break;
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        line(b.x1, b.y1 + k, b.x2, b.y1 + k, 15);
        line(b.x1 + k, b.y1, b.x1 + k, b.y2, 15);
    }
    for (int k = 0; k < 3; ++k) {
        line(b.x1 + k, b.y2 - k, b.x2, b.y2 - k, 8);
    }
    for (int k = 0; k < 3; ++k) {
        line(b.x2 - k, b.y1 + k, b.x2 - k, b.y2, 8);
    }
    line(b.x1, b.y1, b.x1 + 2, b.y1 + 2, 7);
    line(b.x2, b.y2, b.x2 - 2, b.y2 - 2, 7);
    return box;
}

bool operator==(const Area& a, const Area& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}
std::ostream& operator<<(std::ostream& out, const Area& a) {
    return out << "(" << a.x1 << ", " << a.y1 << ")-(" << a.x2 << ", " << a.y2 << ")";
}

// A picture file read here, on its own: a 4-bit row-by-row bitmap whose last all-zero
// palette entry is transparent; rows are stored bottom-up and padded to 4 bytes.
struct PictureFile {
    int width = 0, height = 0, transparent = 16;
    std::vector<std::vector<int>> rows; // rows[0] is the bottom row
};

PictureFile ReadPictureFile(const std::string& path) {
    const std::string bytes = ReadText(path);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes.at(i)); };
    const auto word32 = [&](std::size_t i) {
        return static_cast<int>(byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 |
                                static_cast<unsigned>(byte(i + 3)) << 24);
    };
    PictureFile picture;
    picture.width = word32(18);
    picture.height = word32(22);
    for (int entry = 0; entry < 16; ++entry) {
        if (word32(54 + 4 * static_cast<std::size_t>(entry)) == 0) {
            picture.transparent = entry;
        }
    }
    const int rowBytes = ((picture.width + 1) / 2 + 3) / 4 * 4;
    for (int row = 0; row < picture.height; ++row) {
        std::vector<int> pixels;
        for (int x = 0; x < picture.width; ++x) {
            const unsigned char pair = byte(118 + static_cast<std::size_t>(row * rowBytes + x / 2));
            pixels.push_back(x % 2 == 0 ? pair >> 4 : pair & 15);
        }
        picture.rows.push_back(pixels);
    }
    return picture;
}

// The picture's pixels at their place from its bottom left anchor, over what was there before;
// everything else in the area unchanged. The number of pixels that are otherwise.
int PictureMisplaced(const std::vector<std::uint8_t>& shot, const std::vector<std::uint8_t>& before,
                     const PictureFile& picture, int anchorX, int anchorY, Area area) {
    std::vector<std::uint8_t> expected = before;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const int value =
                picture.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            const int x = anchorX + column, y = anchorY - row;
            if (value != picture.transparent && x >= 0 && x < ScreenWidth && y >= 0 &&
                y < ScreenHeight) {
                expected[y * ScreenWidth + x] = static_cast<std::uint8_t>(value);
            }
        }
    }
    return Differences(shot, expected.data(), area);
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
    EXPECT_GT(Ink(title, {190, 200, 400, 290}), 1000); // the head, under the title
    // "LE VORNE" from (201, 101) with spacing 4: capitals 50 rows high; the cells of L, E,
    // the blank, V, O, R, N and E end its last E at 413. Above the head nothing else.
    EXPECT_EQ(BoxOfColour(title, 4, {0, 0, 639, 200}), TitleBox);
    EXPECT_EQ(Ink(title, {0, 0, 639, 159}), Count(title, 4, TitleBox));
    const std::vector<std::uint8_t> black(ScreenWidth * ScreenHeight, 0);
    EXPECT_EQ(PictureMisplaced(title, black, ReadPictureFile(folder + "/tete.bmp"), 190, 290,
                               {0, 160, 639, 479}),
              0);
    // The run opens with the title jingle.
    ASSERT_GE(tones.size(), TitleTones.size());
    tones.resize(TitleTones.size());
    EXPECT_EQ(CountCue(tones, TitleTones), 1);
}

TEST_F(SceneTest, EachWrongPickAddsItsStageOfTheFigure) {
    PlaySixWrongPicks();
    const auto start = Read("stage0");
    EXPECT_EQ(Ink(start, FigureArea), 0) << "nothing of the figure before the first wrong pick";
    auto previous = start;
    for (int k = 1; k <= 6; ++k) {
        const auto shot = Read("stage" + std::to_string(k));
        EXPECT_GT(Differences(shot, previous.data(), FigureArea), 100) << "stage " << k;
        previous = shot;
    }
    const auto gallows = Read("stage1");
    EXPECT_EQ(Count(gallows, 0, FigureArea) + Count(gallows, 6, FigureArea) +
                  Count(gallows, 8, FigureArea),
              250 * 480)
        << "the gallows are dark grey and brown on black";
    for (int x = 10; x <= 25; ++x) {
        EXPECT_EQ(gallows[479 * ScreenWidth + x], 8) << "the post reaches the bottom row";
    }
    // The post and the beam in dark grey, the strut, the rope and the cross piece three
    // pixels wide in brown.
    EXPECT_EQ(BoxOfColour(gallows, 8, FigureArea), (Area{10, 5, 160, 479}));
    EXPECT_EQ(At(gallows, 9, 300), 0);
    EXPECT_EQ(At(gallows, 26, 300), 0);
    EXPECT_EQ(At(gallows, 161, 10), 0);
    EXPECT_EQ(At(gallows, 100, 16), 0);
    for (const auto& [x, y] : {std::pair{20, 200},
                               {140, 5},
                               {139, 50},
                               {142, 50},
                               {140, 95},
                               {10, 198},
                               {25, 201},
                               {80, 103}}) {
        EXPECT_EQ(At(gallows, x, y), 6) << x << ", " << y;
    }
    // Half way up, the strut's two lines cover x 78 to 81.
    EXPECT_EQ(At(gallows, 77, 102), 0);
    EXPECT_EQ(At(gallows, 78, 102), 6);
    EXPECT_EQ(At(gallows, 81, 102), 6);
    EXPECT_EQ(At(gallows, 82, 102), 0);
    EXPECT_EQ(At(gallows, 143, 50), 0);
    EXPECT_EQ(At(gallows, 140, 96), 0);
    EXPECT_EQ(At(gallows, 17, 202), 8);

    // Each picture at its anchor, read from its file here: head, body, two arms, leg.
    const struct {
        const char* file;
        int x, y;
    } pictures[] = {{"tete.bmp", 25, 162},
                    {"corps.bmp", 100, 278},
                    {"bras1.bmp", 26, 278},
                    {"bras2.bmp", 178, 275},
                    {"jambe.bmp", 25, 435}};
    for (int k = 2; k <= 6; ++k) {
        const auto& picture = pictures[k - 2];
        EXPECT_EQ(PictureMisplaced(Read("stage" + std::to_string(k)),
                                   Read("stage" + std::to_string(k - 1)),
                                   ReadPictureFile(folder + "/" + picture.file), picture.x,
                                   picture.y, FigureArea),
                  0)
            << picture.file;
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
    // The heading "Le Vorne" from (250, 0) with spacing 3: its e ends at 465, row 49 is the
    // baseline.
    EXPECT_EQ(BoxOfColour(next, 4, HeadingArea), (Area{250, 0, 465, 49}));
    // A new box, bevelled as designed, with the score of the lost game in red: "-2" from x 582,
    // the hyphen's bar on rows 12 and 13 of the medium face and the 2 from the pen 12 on, in
    // rows 4 to 19.
    const std::vector<std::vector<int>> box = DesignedScoreBox();
    constexpr Area Score{582, 428, 603, 443};
    for (int y = ScoreBox.y1; y <= ScoreBox.y2; ++y) {
        for (int x = ScoreBox.x1; x <= ScoreBox.x2; ++x) {
            const int designed = box[static_cast<std::size_t>(y - ScoreBox.y1)]
                                    [static_cast<std::size_t>(x - ScoreBox.x1)];
            const bool inScore = x >= Score.x1 && x <= Score.x2 && y >= Score.y1 && y <= Score.y2;
            if (!(inScore && At(next, x, y) == 4)) {
                EXPECT_EQ(At(next, x, y), designed) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(BoxOfColour(next, 4, ScoreBox), Score);
    EXPECT_EQ(Count(next, 4, {582, 436, 591, 437}), 20) << "the hyphen";
    EXPECT_EQ(Count(next, 4, {582, 428, 593, 443}), 20) << "the hyphen alone in its cell";
}

TEST_F(SceneTest, ABadPictureSaysSoAtTheTopLeftInTheStyleOfTheMoment) {
    // Not a bitmap: its message comes on the title screen in the default style, and at the
    // second wrong pick, after the first score box, in the stroked font.
    WriteFile(folder + "/tete.bmp", std::string(120, 'x'));
    PlaySixWrongPicks();
    const auto title = Read("title");
    // Only the title and the message on rows 0 to 7, whose shapes are the graphics library's
    // own: the library draws them here alone, in its default style.
    EXPECT_EQ(BoxOfColour(title, 4, {0, 0, 639, 479}), TitleBox);
    EXPECT_EQ(Ink(title, {0, 0, 639, 479}), Count(title, 4, TitleBox) + Ink(title, {0, 0, 639, 7}));
    ClearDevice();
    OutText("Not a valid Windows BitMap File.");
    EXPECT_EQ(Differences(title, ScreenPixels(), {0, 0, 639, 7}), 0);

    const auto head = Read("stage2");
    LoadScreen(Read("stage1"));
    SetColor(6); // the gallows' brown is the colour in force
    SetTextStyle(SmallFont, HorizDir, 7);
    OutText("Not a valid Windows BitMap File.");
    EXPECT_EQ(Differences(head, ScreenPixels(), FigureArea), 0);
}

} // namespace
