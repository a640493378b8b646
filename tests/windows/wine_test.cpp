// The Windows build under wine, driven from Linux as a player uses it: headless games give
// the Linux build's shots and tone logs byte for byte, from a folder whose name holds a space
// and an accent; the window is drawn, clicked, typed at and closed, at the scale the screen's
// real pixels allow whatever the prefix's DPI; the zip holds what it should, its program
// carries its manifest and needs no DLL, and its game finds its data beside it; the
// installer installs silently for the current user, into a folder given with /D= too, over an
// installed copy, and not while the game runs; its Start-menu entry starts the installed
// game in its folder; the installed game plays, and the uninstaller takes everything away.
// Run by tests/windows/run.sh (make test-windows), which gives it the Windows build, wine,
// a wine prefix and an X server of its own.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/board_pixels.h"
#include "tests/heard_steps.h"
#include "tests/scripted_run.h"
#include "tests/sound_server.h"
#include "xclient/child_process.h"
#include "xclient/x_window.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : value;
}

// Where make test-windows put everything.
struct WineSetup {
    std::string wine = Setting("LEVORNE_WINE");
    std::string build = Setting("LEVORNE_WINDOWS_BUILD");
    std::string prefix = Setting("WINEPREFIX");
    std::string display = Setting("DISPLAY");
    std::string Package() const { return build + "/levorne-" LEVORNE_VERSION "-win64"; }
};

const WineSetup& Wine() {
    static const WineSetup setup;
    return setup;
}

// The build machine's / is wine's drive Z:.
std::string OnZ(const std::string& path) {
    return "Z:" + path;
}

int RunUnderWine(std::vector<std::string> command, const ProgramIo& io, int timeoutMs = 120000) {
    command.insert(command.begin(), Wine().wine);
    return RunProgram(command, io, timeoutMs);
}

// How the window's game starts: at scale 1 or at the one it chooses, its sound to SDL's
// disk driver unless told.
struct WindowStart {
    bool choosingItsScale = false;
    std::vector<std::string> sound = {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=NUL"};
};
// The window's game once shown: its window, 0 when none came; the board it draws once the
// title is over, or the last picture seen when that did not come.
struct ShownGame {
    Window window = 0;
    WindowImage picture;
    bool onItsBoard = false;
};

class WineTest : public testing::Test {
  protected:
    void SetUp() override {
        if (Wine().wine.empty() || Wine().build.empty() || Wine().prefix.empty()) {
            GTEST_SKIP() << "run by make test-windows, which sets LEVORNE_WINE, "
                            "LEVORNE_WINDOWS_BUILD and WINEPREFIX";
        }
        root = MakeTempFolder();
        // A space and an accent in the name of every folder the games use.
        folder = root + "/Jeux de mots/Zoé l'écolière";
        fs::create_directories(folder);
    }
    void TearDown() override {
        StopChild(windowGame);
        if (!root.empty()) {
            RemoveFolder(root);
        }
    }

    void CopyShippedData(const std::string& to) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(LEVORNE_DATA_DIR)) {
            fs::copy_file(entry.path(), to + "/" + entry.path().filename().string());
        }
    }

    // The window's game on the shipped data with seed 1, its tones logged in tones.log of the
    // test's folder and its output in output.txt, started as windowGame, which the test's end
    // stops whatever happened; its window looked for on display for 30 s (a failure when it
    // did not come), then its board at scale times 640 x 480 for 20 s.
    ShownGame ShowWindowGame(Display* display, int scale = 1, const WindowStart& start = {}) {
        CopyShippedData(folder + "/data");
        std::vector<std::string> command = {Wine().wine,  Wine().build + "/levorne.exe",
                                            "--data",     OnZ(folder) + "/data",
                                            "--seed",     "1",
                                            "--tone-log", OnZ(folder) + "/tones.log"};
        if (!start.choosingItsScale) {
            command.insert(command.end(), {"--scale", "1"});
        }
        ShownGame shown;
        windowGame = StartChild(command, start.sound, folder + "/output.txt");
        if (windowGame.pid <= 0) {
            ADD_FAILURE() << "the window's game did not start";
            return shown;
        }
        shown.window = FindProcessWindow(display, windowGame.pid, 30s, 640);
        if (shown.window == 0) {
            ADD_FAILURE() << "no window within 30 s\n" << ReadText(folder + "/output.txt");
            return shown;
        }
        const auto board = [scale](const WindowImage& image) {
            return image.width == 640 * scale && image.height == 480 * scale &&
                   image.At(250 * scale, 240 * scale) == window_colours::LightGrey;
        };
        shown.picture = WaitForImage(display, shown.window, board, 20s);
        shown.onItsBoard = board(shown.picture);
        return shown;
    }

    std::string root;
    std::string folder;
    ChildProcess windowGame;
};

// A game through the title screen, several picks with a shot after each, the pause after
// the game, and Fin; its shots go to shotFolder.
std::string GameScript(const std::string& letters, const std::string& shotFolder) {
    std::string script = "wait 2000\nshot " + shotFolder + "/title.png\nwait 1000\n";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        script += ClickOn(letters.substr(i, 1)) + "shot " + shotFolder + "/pick" +
                  std::to_string(i) + ".png\n";
    }
    return script + "wait 6000\nshot " + shotFolder + "/next.png\n" + ClickOn("\x1b") +
           "wait 3000\nshot " + shotFolder + "/end.png\n";
}

std::vector<std::string> ShotNames(const std::string& letters) {
    std::vector<std::string> names = {"title.png", "next.png", "end.png"};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        names.push_back("pick" + std::to_string(i) + ".png");
    }
    return names;
}

struct Game {
    unsigned seed;
    const char* letters;
};

class HeadlessGameTest : public WineTest, public testing::WithParamInterface<Game> {};

TEST_P(HeadlessGameTest, GivesTheLinuxBuildsShotsAndTonesByteForByte) {
    const Game& game = GetParam();
    CopyShippedData(folder + "/données");
    for (const char* side : {"linux", "windows"}) {
        fs::create_directories(folder + "/" + side);
    }
    WriteFile(folder + "/linux.txt", GameScript(game.letters, folder + "/linux"));
    WriteFile(folder + "/windows.txt", GameScript(game.letters, OnZ(folder) + "/windows"));
    const std::string seed = std::to_string(game.seed);
    const int linux =
        RunProgram({LEVORNE_BINARY, "--headless", "--seed", seed, "--data", folder + "/données",
                    "--script", folder + "/linux.txt", "--tone-log", folder + "/linux/tones.log"},
                   {.out = folder + "/linux/out.txt", .err = folder + "/linux/err.txt"}, 120000);
    const int windows =
        RunUnderWine({Wine().build + "/levorne.exe", "--headless", "--seed", seed, "--data",
                      OnZ(folder) + "/données", "--script", OnZ(folder) + "/windows.txt",
                      "--tone-log", OnZ(folder) + "/windows/tones.log"},
                     {.out = folder + "/windows/out.txt", .err = folder + "/windows/err.txt"});
    EXPECT_EQ(linux, 0) << ReadText(folder + "/linux/err.txt");
    EXPECT_EQ(windows, linux) << ReadText(folder + "/windows/err.txt");
    for (const char* file : {"out.txt", "err.txt", "tones.log"}) {
        EXPECT_EQ(ReadText(folder + "/windows/" + file), ReadText(folder + "/linux/" + file))
            << file;
    }
    EXPECT_GT(ReadToneLog(folder + "/linux/tones.log").size(), TitleTones.size());
    for (const std::string& shot : ShotNames(game.letters)) {
        const std::string linuxShot = ReadText(folder + "/linux/" + shot);
        ASSERT_FALSE(linuxShot.empty()) << shot;
        EXPECT_TRUE(ReadText(folder + "/windows/" + shot) == linuxShot) << shot << " differs";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HeadlessGameTest,
                         testing::Values(Game{1, "NAVRIZ"}, Game{7, "EAISTRNU"},
                                         Game{42, "QWXYZKJ"}, Game{2024, "AEIOUYB"},
                                         Game{4294967295u, "LMNOPCD"}),
                         [](const testing::TestParamInfo<Game>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });

// The tone log is stamped on the real clock of a machine that other work shares, as in the
// Linux window test: a wait may end a scheduler's slice or more late. Each test says how far
// its worst step was from its table, for the record.
constexpr std::uint64_t LoadedMachineMs = 50;

// The largest difference between a step's length and its table's, over every place where the
// cue's tones follow each other in the log; 0 when the cue is not there.
std::uint64_t WorstStepMs(const std::vector<ToneChange>& tones,
                          const std::vector<ToneChange>& cue) {
    std::uint64_t worst = 0;
    for (std::size_t i = 0; i + cue.size() <= tones.size(); ++i) {
        bool same = true;
        std::uint64_t here = 0;
        for (std::size_t k = 0; k < cue.size() && same; ++k) {
            same = tones[i + k].hz == cue[k].hz;
            if (same && k > 0) {
                const std::uint64_t step = tones[i + k].ms - tones[i + k - 1].ms;
                const std::uint64_t wanted = cue[k].ms - cue[k - 1].ms;
                here = std::max(here, step > wanted ? step - wanted : wanted - step);
            }
        }
        if (same) {
            worst = std::max(worst, here);
        }
    }
    return worst;
}

using namespace window_colours;

std::vector<std::string> ThemeTitles() {
    std::vector<std::string> titles;
    std::string themes = UnixLineEnds(ReadText(LEVORNE_DATA_DIR "/THEMES.TXT"));
    for (std::size_t start = 0; start < themes.size();) {
        const std::size_t end = themes.find('\n', start);
        titles.push_back("Le Vorne - " + themes.substr(start, end - start));
        start = end == std::string::npos ? themes.size() : end + 1;
    }
    return titles;
}

bool InkIn(const WindowImage& image, int left, int top, int right, int bottom,
           std::uint32_t colour) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (image.At(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(WineTest, TheWindowIsDrawnClickedTypedAtAndClosed) {
    Display* display = OpenXDisplay(Wine().display);
    ASSERT_NE(display, nullptr) << "no X server at " << Wine().display;
    ASSERT_TRUE(HasXTest(display));
    // Seed 1 draws NAVARIN first.
    const ShownGame game = ShowWindowGame(display);
    ASSERT_NE(game.window, 0u);
    const Window window = game.window;
    const WindowImage& shown = game.picture;
    ASSERT_TRUE(game.onItsBoard) << shown.width << " x " << shown.height;
    for (const BoardPixel& pixel : BoardPixels) {
        EXPECT_EQ(shown.At(pixel.x, pixel.y), pixel.colour) << pixel.why;
    }
    const std::vector<std::string> titles = ThemeTitles();
    const std::string title = ReadTextProperty(display, window, "_NET_WM_NAME").utf8;
    EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end())
        << "the title \"" << title << "\" is no theme's";

    // A: found at NAVARIN's second and fourth places. Z: wrong, the gallows' post. E, typed:
    // wrong, the head.
    const auto [ax, ay] = CellCentre('A');
    ClickAt(display, window, ax, ay);
    std::this_thread::sleep_for(600ms);
    const auto [zx, zy] = CellCentre('Z');
    ClickAt(display, window, zx, zy);
    const WindowImage post = WaitForImage(
        display, window, [](const WindowImage& image) { return image.At(15, 300) != Black; }, 10s);
    EXPECT_NE(post.At(15, 300), Black) << "no gallows after a wrong click";
    std::this_thread::sleep_for(600ms);
    TypeKey(display, window, "e");
    // The face's skin is light red.
    const auto faced = [](const WindowImage& image) {
        return InkIn(image, 25, 96, 176, 162, 0xFF5555);
    };
    const WindowImage head = WaitForImage(display, window, faced, 10s);
    EXPECT_TRUE(faced(head)) << "no head after a typed wrong letter";
    EXPECT_TRUE(InkIn(head, 250, 432, 330, 455, Red)) << "the used letters are not shown";
    std::this_thread::sleep_for(600ms);

    SendDeleteMessage(display, window);
    const std::optional<int> ended = WaitForChild(windowGame, 10s);
    EXPECT_EQ(ended, std::optional<int>(0)) << ReadText(folder + "/output.txt");
    StopChild(windowGame);
    XCloseDisplay(display);

    // The title jingle and the three beeps, and the speaker silenced at the end.
    const std::vector<ToneChange> tones = ReadToneLog(folder + "/tones.log");
    std::string log;
    for (const ToneChange& change : tones) {
        log += std::to_string(change.ms) + " " + std::to_string(change.hz) + "\n";
    }
    ASSERT_GT(tones.size(), TitleTones.size()) << log;
    const std::vector<ToneChange> jingle(tones.begin(), tones.begin() + TitleTones.size());
    const std::vector<ToneChange> afterTitle(tones.begin() + TitleTones.size(), tones.end());
    EXPECT_EQ(CountCue(jingle, TitleTones, LoadedMachineMs), 1) << log;
    EXPECT_EQ(CountCue(afterTitle, ClickTones, LoadedMachineMs), 3) << log;
    RecordProperty("title_worst_step_ms", static_cast<int>(WorstStepMs(jingle, TitleTones)));
    RecordProperty("beeps_worst_step_ms", static_cast<int>(WorstStepMs(afterTitle, ClickTones)));
    EXPECT_EQ(tones.back().hz, 0u);
}

// Fin: its beep and the loss jingle, whose silences of 5 and 10 ms are the shortest waits of
// the game; then the program ends by itself.
TEST_F(WineTest, FinEndsTheGameAfterItsBeepAndTheLossJingle) {
    Display* display = OpenXDisplay(Wine().display);
    ASSERT_NE(display, nullptr) << "no X server at " << Wine().display;
    const ShownGame game = ShowWindowGame(display);
    ASSERT_NE(game.window, 0u);
    const auto [x, y] = CellCentre('\x1b');
    ClickAt(display, game.window, x, y);
    EXPECT_EQ(WaitForChild(windowGame, 15s), std::optional<int>(0))
        << ReadText(folder + "/output.txt");
    StopChild(windowGame);
    XCloseDisplay(display);
    const std::vector<ToneChange> tones = ReadToneLog(folder + "/tones.log");
    ASSERT_GT(tones.size(), TitleTones.size());
    const std::vector<ToneChange> afterTitle(tones.begin() + TitleTones.size(), tones.end());
    EXPECT_EQ(CountCue(afterTitle, ClickTones, LoadedMachineMs), 1);
    std::string log;
    for (const ToneChange& change : afterTitle) {
        log += std::to_string(change.ms) + " " + std::to_string(change.hz) + "\n";
    }
    EXPECT_EQ(CountCue(afterTitle, LossTones, LoadedMachineMs), 1) << log;
    RecordProperty("loss_worst_step_ms", static_cast<int>(WorstStepMs(afterTitle, LossTones)));
}

// The prefix's DPI, as winecfg sets it; wine reads it as each program starts.
void SetWineDpi(int dpi) {
    for (const char* key :
         {"HKCU\\Control Panel\\Desktop",
          "HKLM\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts"}) {
        RunUnderWine({"reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d",
                      std::to_string(dpi), "/f"},
                     {});
    }
}

// What wine tells a program of the screen: its DPI, and the screen's width as a program
// unaware of the scaling and as one aware of it see it.
struct ScreenAsTold {
    int dpi = 0, unawareWidth = 0, awareWidth = 0;
};

ScreenAsTold AskWine(const std::string& folder) {
    ScreenAsTold told;
    RunUnderWine({Wine().build + "/tests/windows_dpi_probe.exe"}, {.out = folder + "/probe.txt"});
    std::sscanf(ReadText(folder + "/probe.txt").c_str(), "%d %d %d", &told.dpi, &told.unawareWidth,
                &told.awareWidth);
    return told;
}

// The X server's screen is 1280 x 1024 (tests/windows/run.sh).
constexpr int ScreenPixelsWide = 1280;

class DpiTest : public WineTest, public testing::WithParamInterface<int> {
  protected:
    void TearDown() override {
        SetWineDpi(96);
        WineTest::TearDown();
    }
};

// At 144 or 192 DPI a program unaware of the scaling would be shown a screen of 853 or 640
// pixels and pick scale 1, which Windows then stretches; the game counts real pixels: 1280
// of them hold the screen twice, each of its pixels a block of 2 x 2.
TEST_P(DpiTest, TheWindowTakesTheLargestWholeScaleTheScreensRealPixelsHold) {
    if (Wine().display.empty()) {
        GTEST_SKIP() << "no X server";
    }
    SetWineDpi(GetParam());
    const ScreenAsTold told = AskWine(folder);
    RecordProperty("wine_dpi", told.dpi);
    RecordProperty("unaware_width", told.unawareWidth);
    RecordProperty("aware_width", told.awareWidth);
    if (told.dpi != GetParam()) {
        GTEST_SKIP() << "wine reports " << told.dpi << " DPI, not " << GetParam();
    }
    EXPECT_EQ(told.awareWidth, ScreenPixelsWide);

    Display* display = OpenXDisplay(Wine().display);
    ASSERT_NE(display, nullptr) << "no X server at " << Wine().display;
    const ShownGame game = ShowWindowGame(display, 2, {.choosingItsScale = true});
    ASSERT_NE(game.window, 0u);
    const WindowImage& shown = game.picture;
    EXPECT_EQ(shown.width, 1280);
    EXPECT_EQ(shown.height, 960);
    if (game.onItsBoard) {
        for (const BoardPixel& pixel : BoardPixels) {
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                EXPECT_EQ(shown.At(2 * pixel.x + dx, 2 * pixel.y + dy), pixel.colour) << pixel.why;
            }
        }
    }
    SendDeleteMessage(display, game.window);
    EXPECT_EQ(WaitForChild(windowGame, 10s), std::optional<int>(0))
        << ReadText(folder + "/output.txt");
    StopChild(windowGame);
    XCloseDisplay(display);
}

INSTANTIATE_TEST_SUITE_P(Dpi, DpiTest, testing::Values(96, 144, 192),
                         [](const testing::TestParamInfo<int>& info) {
                             return "At" + std::to_string(info.param);
                         });

// The tone log's changes as stretches of one sound, in whole milliseconds: neighbours of the
// same sound run together. A silence of a millisecond or none is none (the log's whole
// milliseconds make the no silence between two cues one long when it crosses a millisecond);
// the cues' shortest is 5 ms.
std::vector<std::pair<unsigned, double>> LoggedStretches(const std::vector<ToneChange>& tones) {
    std::vector<std::pair<unsigned, double>> changes;
    for (const ToneChange& tone : tones) {
        changes.emplace_back(tone.hz, static_cast<double>(tone.ms));
    }
    return ChangeStretches(changes, 1.5);
}

// The window's sound as a player hears it: through wine's PulseAudio driver (winepulse) to a
// sound server of the test's own, by each of SDL's Windows outputs, its sink's monitor
// recorded: the title jingle and two beeps, each step at its length, each beep soon after its
// click and as soon after every click. WASAPI, SDL's first choice, calls back at the device's
// period: its beep is held to 40 ms. DirectSound, its fallback, mixes what SDL wrote into a
// WASAPI stream of its own, and wine's keeps that stream three of its 20 ms periods full:
// 60 ms that are DirectSound's own, beyond the 40; and SDL writes one 512-sample buffer each
// time wine's mixer moves on its 480, so what it has written runs up to a buffer further
// ahead there.
struct WineOutput {
    std::string driver;
    double clickToSoundMs;
};

void PrintTo(const WineOutput& output, std::ostream* out) {
    *out << output.driver;
}

class WineSoundTest : public WineTest, public testing::WithParamInterface<WineOutput> {};

TEST_P(WineSoundTest, EveryStepSoundsAtItsLengthAndEachBeepSoonAfterItsClick) {
    Display* display = OpenXDisplay(Wine().display);
    ASSERT_NE(display, nullptr) << "no X server at " << Wine().display;
    SoundServer server;
    std::string error;
    fs::create_directories(root + "/sound");
    ASSERT_TRUE(server.Start(root + "/sound", error)) << error;
    ASSERT_TRUE(server.StartRecording(error)) << error;
    const ShownGame game = ShowWindowGame(
        display, 1,
        {.sound = {"SDL_AUDIODRIVER=" + GetParam().driver, "PULSE_SERVER=" + server.Address()}});
    ASSERT_NE(game.window, 0u);
    // The title is over once the board is drawn; then A (right) and Z (wrong) beep.
    std::vector<std::chrono::steady_clock::time_point> clicks;
    for (const char letter : {'A', 'Z'}) {
        std::this_thread::sleep_for(900ms);
        const auto [x, y] = CellCentre(letter);
        clicks.push_back(std::chrono::steady_clock::now());
        ClickAt(display, game.window, x, y);
    }
    std::this_thread::sleep_for(900ms);
    SendDeleteMessage(display, game.window);
    EXPECT_EQ(WaitForChild(windowGame, 10s), std::optional<int>(0))
        << ReadText(folder + "/output.txt");
    StopChild(windowGame);
    XCloseDisplay(display);
    const Recording recording = server.Stop();

    std::vector<ExpectedStep> expected;
    AddHeardCue(expected, ExpectedCues().title, false);
    const std::size_t firstBeep = SoundingCount(expected);
    AddHeardCue(expected, ExpectedCues().click, false);
    AddHeardCue(expected, ExpectedCues().click, false);
    const StreamCheck check = CheckStream(recording.samples, 48000, 48000, expected);
    ASSERT_TRUE(check.matched) << check.failure;

    // Every step within 1 ms and 0.3 % of its length: of its cue's, or of the length the
    // game's clock gave it where a wait overran on a busy machine, which the tone log keeps
    // to the whole millisecond of each change (so within 1 ms more).
    const std::vector<std::pair<unsigned, double>> logged =
        LoggedStretches(ReadToneLog(folder + "/tones.log"));
    std::size_t measured = 0;
    double worstFromLogMs = 0;
    for (const ExpectedStep& step : expected) {
        if (measured == check.measuredMs.size()) {
            break;
        }
        const double ms = check.measuredMs[measured];
        ASSERT_LT(measured, logged.size()) << "the tone log has fewer steps than were heard";
        const auto [loggedHz, loggedMs] = logged[measured];
        ++measured;
        EXPECT_EQ(loggedHz, step.hz) << "step " << measured << " of the tone log";
        if (step.ms >= 0) {
            const double tolerance = 1 + 0.003 * step.ms;
            EXPECT_TRUE(std::abs(ms - step.ms) <= tolerance ||
                        std::abs(ms - loggedMs) <= tolerance + 1)
                << step.hz << " Hz, step " << measured << ": " << ms << " ms where the cue makes "
                << step.ms << " and the tone log " << loggedMs;
            worstFromLogMs = std::max(worstFromLogMs, std::abs(ms - loggedMs));
        }
    }
    const auto stretches = SoundingStretches(recording.samples);
    std::vector<double> delays;
    for (std::size_t k = 0; k < clicks.size(); ++k) {
        const auto played = PlayedAt(recording, stretches[firstBeep + k].first);
        delays.push_back(std::chrono::duration<double, std::milli>(played - clicks[k]).count());
        EXPECT_GT(delays.back(), 0);
        EXPECT_LE(delays.back(), GetParam().clickToSoundMs) << "beep " << k;
    }
    EXPECT_LE(std::abs(delays[1] - delays[0]), 12)
        << "the beeps came " << delays[0] << " and " << delays[1] << " ms after their clicks";
    std::cerr << GetParam().driver << ": worst step error " << check.worstErrorMs << " ms ("
              << check.worstStep << "), " << worstFromLogMs
              << " ms from the tone log's, click to sound " << delays[0] << " and " << delays[1]
              << " ms\n";
    RecordProperty("worst_step_error_us", static_cast<int>(check.worstErrorMs * 1000));
    RecordProperty("worst_from_tone_log_us", static_cast<int>(worstFromLogMs * 1000));
    RecordProperty("click_to_sound_us", std::to_string(static_cast<int>(delays[0] * 1000)) + " " +
                                            std::to_string(static_cast<int>(delays[1] * 1000)));
}

INSTANTIATE_TEST_SUITE_P(Outputs, WineSoundTest,
                         testing::Values(WineOutput{"wasapi", 40},
                                         WineOutput{"directsound", 40 + 60 + 512 * 1000.0 / 48000}),
                         [](const testing::TestParamInfo<WineOutput>& info) {
                             return info.param.driver;
                         });

// The program, the player's guide, the licences, and the data files as the Linux install
// takes them.
std::vector<std::string> StagedFiles() {
    std::vector<std::string> files = {"levorne.exe", "LISEZMOI.txt", "LICENSE.txt"};
    for (const auto& entry : fs::directory_iterator(LEVORNE_DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        if (extension == ".TXT" || extension == ".bmp") {
            files.push_back("data/" + name);
        }
    }
    return files;
}

// The seed-1 game of the shipped data, played by the Windows program found at program and
// compared with the Linux build's; no --data, so the program finds its data itself.
void ExpectPlaysAsOnLinux(const std::string& program, const std::string& folder) {
    fs::create_directories(folder + "/linux");
    fs::create_directories(folder + "/windows");
    WriteFile(folder + "/linux.txt", GameScript("NAVRIZ", folder + "/linux"));
    WriteFile(folder + "/windows.txt", GameScript("NAVRIZ", OnZ(folder) + "/windows"));
    ASSERT_EQ(RunProgram({LEVORNE_BINARY, "--headless", "--seed", "1", "--data", LEVORNE_DATA_DIR,
                          "--script", folder + "/linux.txt"},
                         {}, 120000),
              0);
    // Started from a folder without the data.
    EXPECT_EQ(RunUnderWine(
                  {program, "--headless", "--seed", "1", "--script", OnZ(folder) + "/windows.txt"},
                  {.out = folder + "/out.txt", .err = folder + "/err.txt", .folder = folder}),
              0)
        << ReadText(folder + "/out.txt") << ReadText(folder + "/err.txt");
    for (const std::string& shot : ShotNames("NAVRIZ")) {
        EXPECT_TRUE(ReadText(folder + "/windows/" + shot) == ReadText(folder + "/linux/" + shot))
            << shot << " differs";
    }
}

bool EndsLinesWithCrLf(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            return false;
        }
    }
    return text.find("\r\n") != std::string::npos;
}

std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + static_cast<std::size_t>(i)));
    }
    return value;
}

// Where the program's bytes for a relative virtual address are in its file; 0 when no
// section holds it.
std::size_t FileOffsetOf(const std::string& program, std::uint32_t address) {
    const std::size_t header = Little(program, 0x3C, 4);
    const std::size_t sections = header + 24 + Little(program, header + 20, 2);
    for (std::size_t i = 0; i < Little(program, header + 6, 2); ++i) {
        const std::size_t section = sections + 40 * i;
        const std::uint32_t start = Little(program, section + 12, 4);
        if (address >= start && address < start + Little(program, section + 8, 4)) {
            return Little(program, section + 20, 4) + (address - start);
        }
    }
    return 0;
}

// The address of the PE32+ program's data directory n (1 the imports, 2 the resources).
std::uint32_t DataDirectory(const std::string& program, int n) {
    const std::size_t header = Little(program, 0x3C, 4);
    return Little(program, header + 24 + 112 + static_cast<std::size_t>(n) * 8, 4);
}

// The DLLs the program needs Windows to load before it starts.
std::vector<std::string> ImportedLibraries(const std::string& program) {
    std::vector<std::string> names;
    const std::size_t table = FileOffsetOf(program, DataDirectory(program, 1));
    for (std::size_t at = table; table != 0 && Little(program, at + 12, 4) != 0; at += 20) {
        const std::size_t name = FileOffsetOf(program, Little(program, at + 12, 4));
        names.push_back(program.substr(name, program.find('\0', name) - name));
    }
    return names;
}

// The data of the program's resource of that type and number, in any language; empty when
// it has none. The resource tree: a directory of types, of numbers under each, of languages
// under each, leading to the data's place and size.
std::string ResourceOf(const std::string& program, std::uint32_t type, std::uint32_t number) {
    const std::size_t base = FileOffsetOf(program, DataDirectory(program, 2));
    if (base == 0) {
        return {};
    }
    // The entry for id in the directory at offset, or its first entry for id 0.
    const auto entry = [&](std::size_t directory, std::uint32_t id) -> std::int64_t {
        const std::size_t named = Little(program, base + directory + 12, 2);
        const std::size_t counted = Little(program, base + directory + 14, 2);
        for (std::size_t k = named; k < named + counted; ++k) {
            const std::size_t at = base + directory + 16 + 8 * k;
            if (id == 0 || Little(program, at, 4) == id) {
                return Little(program, at + 4, 4);
            }
        }
        return -1;
    };
    const std::int64_t numbers = entry(0, type);
    const std::int64_t languages = numbers < 0 ? -1 : entry(numbers & 0x7FFFFFFF, number);
    const std::int64_t data = languages < 0 ? -1 : entry(languages & 0x7FFFFFFF, 0);
    if (data < 0) {
        return {};
    }
    const std::size_t at = base + static_cast<std::size_t>(data);
    return program.substr(FileOffsetOf(program, Little(program, at, 4)),
                          Little(program, at + 4, 4));
}

std::string Utf16(const std::string& ascii) {
    std::string wide;
    for (const char c : ascii) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

TEST_F(WineTest, TheZipHoldsTheGameItsDataAndTextsAndPlaysWhereverItIsUnpacked) {
    const std::string zip = Wine().Package() + ".zip";
    ASSERT_EQ(RunProgram({"/usr/bin/unzip", "-q", zip, "-d", folder}, {}, 60000), 0) << zip;
    const std::string unpacked = folder + "/levorne-" LEVORNE_VERSION "-win64";
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(unpacked)) {
        if (entry.is_regular_file()) {
            files.insert(fs::relative(entry.path(), unpacked).generic_string());
        }
    }
    const std::vector<std::string> staged = StagedFiles();
    EXPECT_EQ(files, std::set<std::string>(staged.begin(), staged.end()));
    EXPECT_EQ(staged.size(), 3u + 30 + 2 + 5) << "the program, the texts, 30 lists, ALPHA.TXT, "
                                                 "THEMES.TXT and 5 pictures";

    for (const char* text : {"LISEZMOI.txt", "LICENSE.txt"}) {
        EXPECT_TRUE(EndsLinesWithCrLf(ReadText(unpacked + "/" + text))) << text;
    }
    const std::string licence = ReadText(unpacked + "/LICENSE.txt");
    for (const char* part : {"Le Vorne", "==== SDL2", "==== libpng", "==== zlib",
                             "==== winpthreads", "Files: mingw-w64-libraries/winpthreads/*"}) {
        EXPECT_NE(licence.find(part), std::string::npos) << part;
    }
    // The guide, for Notepad: UTF-8 that says so, in French, on what a player asks.
    const std::string guide = ReadText(unpacked + "/LISEZMOI.txt");
    EXPECT_EQ(guide.rfind("\xEF\xBB\xBF", 0), 0u) << "no UTF-8 mark for Notepad";
    for (const char* topic :
         {"Double-cliquez sur levorne.exe", "F11 ou Alt+Entrée", "Échap",
          "%LOCALAPPDATA%\\Programs\\Le Vorne\\data", "--data \"", "Désinstaller",
          "/S /D=C:\\Jeux\\Le Vorne\r\n", "SmartScreen", "Exécuter quand même",
          "levorne-" LEVORNE_VERSION "-win64-setup.exe"}) {
        EXPECT_NE(guide.find(topic), std::string::npos) << topic;
    }
    EXPECT_EQ(guide.find("make"), std::string::npos) << "the developers' README";

    // The program: of the GUI subsystem, with its version and the icon file's pictures.
    const std::string program = ReadText(unpacked + "/levorne.exe");
    ASSERT_GT(program.size(), 0x200u);
    const std::size_t header = Little(program, 0x3C, 4);
    ASSERT_EQ(program.substr(header, 4), std::string("PE\0\0", 4));
    EXPECT_EQ(Little(program, header + 24 + 68, 2), 2u) << "IMAGE_SUBSYSTEM_WINDOWS_GUI";
    for (const char* text : {"ProductName", "Le Vorne", LEVORNE_VERSION, "levorne.exe"}) {
        EXPECT_NE(program.find(Utf16(text)), std::string::npos) << text;
    }
    // Its manifest, as Windows reads it before the program starts: resource 1 of type 24.
    const std::string manifest = ResourceOf(program, 24, 1);
    ASSERT_FALSE(manifest.empty()) << "levorne.exe has no manifest";
    for (const char* setting :
         {"<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
          "PerMonitorV2, PerMonitor</dpiAwareness>",
          ">true/pm</dpiAware>",
          "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
          "true</longPathAware>",
          "<requestedExecutionLevel level=\"asInvoker\"",
          "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
          "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
          "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
        EXPECT_NE(manifest.find(setting), std::string::npos) << setting << "\n" << manifest;
    }
    // No DLL but those of every Windows: SDL2 is in the program.
    const std::set<std::string> system = {
        "ADVAPI32.DLL", "GDI32.DLL",    "IMM32.DLL",   "KERNEL32.DLL", "MSVCRT.DLL",  "OLE32.DLL",
        "OLEAUT32.DLL", "SETUPAPI.DLL", "SHELL32.DLL", "USER32.DLL",   "VERSION.DLL", "WINMM.DLL"};
    const std::vector<std::string> imported = ImportedLibraries(program);
    EXPECT_GE(imported.size(), 5u);
    for (std::string library : imported) {
        std::transform(library.begin(), library.end(), library.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        EXPECT_TRUE(system.count(library) == 1) << library << " is no system DLL";
    }
    const std::string icon = ReadText(LEVORNE_SOURCE_DIR "/packaging/windows/levorne.ico");
    const std::size_t largest = Little(icon, 6 + 16 * 6 + 12, 4);
    EXPECT_NE(program.find(icon.substr(largest, Little(icon, 6 + 16 * 6 + 8, 4))),
              std::string::npos)
        << "the 256-pixel icon is not in levorne.exe";

    // Its data in data\, and beside the program itself: the program file alone and the data.
    ExpectPlaysAsOnLinux(OnZ(unpacked) + "/levorne.exe", folder + "/from the zip");
    const std::string flat = folder + "/flat";
    fs::create_directories(flat);
    for (const auto& entry : fs::directory_iterator(unpacked + "/data")) {
        fs::copy_file(entry.path(), flat + "/" + entry.path().filename().string());
    }
    fs::copy_file(unpacked + "/levorne.exe", flat + "/levorne.exe");
    ExpectPlaysAsOnLinux(OnZ(flat) + "/levorne.exe", folder + "/flat game");
}

// The user's folders of the wine prefix.
std::string UserFolder() {
    for (const auto& entry : fs::directory_iterator(Wine().prefix + "/drive_c/users")) {
        if (entry.path().filename() != "Public" && fs::exists(entry.path() / "AppData")) {
            return entry.path().string();
        }
    }
    return {};
}

const char* const UninstallKey =
    "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\LeVorne";

// reg ends with 0 when the key is there and 1 when it is not; any other end is wine failing,
// which must not pass for a key taken away.
bool UninstallKeyExists() {
    const int code = RunUnderWine({"reg", "query", UninstallKey}, {});
    EXPECT_TRUE(code == 0 || code == 1) << "reg query ended with " << code;
    return code == 0;
}

// The uninstaller started as the apps list starts it copies itself into a ~nsu*.tmp folder of
// the user's temporary folder and runs that copy, which does the work: the processes of this
// prefix running such a copy (of other prefixes too, when other builds test theirs, hence the
// prefix looked for in each one's environment).
std::vector<pid_t> RunningUninstallerCopies() {
    std::vector<pid_t> copies;
    const std::string ours = "WINEPREFIX=" + Wine().prefix;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string id = entry.path().filename().string();
        if (id.find_first_not_of("0123456789") != std::string::npos ||
            ReadText(entry.path().string() + "/cmdline").find("\\~nsu") == std::string::npos) {
            continue;
        }
        const std::string environment = ReadText(entry.path().string() + "/environ");
        for (std::size_t start = 0; start < environment.size();) {
            const std::size_t end = std::min(environment.find('\0', start), environment.size());
            if (environment.compare(start, end - start, ours) == 0) {
                copies.push_back(static_cast<pid_t>(std::stol(id)));
                break;
            }
            start = end + 1;
        }
    }
    return copies;
}

// A value of the uninstall key as reg prints it (a DWORD as 0x...); empty when there is none.
std::string UninstallValue(const std::string& folder, const std::string& name) {
    const std::string out = folder + "/reg.txt";
    if (RunUnderWine({"reg", "query", UninstallKey, "/v", name}, {.out = out}) != 0) {
        return {};
    }
    const std::string text = UnixLineEnds(ReadText(out));
    const std::size_t line = text.find("    " + name + "    REG_");
    if (line == std::string::npos) {
        return {};
    }
    const std::size_t value = text.find("    ", text.find("REG_", line));
    const std::size_t end = text.find('\n', value);
    return value == std::string::npos ? std::string() : text.substr(value + 4, end - value - 4);
}

// What a Start-menu entry starts: its target and the folder it starts it in, as Windows
// writes them ([MS-SHLLINK]: a header, the target's item list, its location with the local
// path in the ANSI code page, then counted strings, UTF-16 when the flags say so).
struct Shortcut {
    std::string target;
    std::string workingFolder;
};

// Windows-1252's letters of French, which the ANSI path holds, as UTF-8.
std::string Utf8FromLatin1(const std::string& text) {
    std::string utf8;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | byte >> 6);
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

std::string Utf8FromUtf16(const std::string& bytes, std::size_t at, std::size_t count) {
    std::u16string wide;
    for (std::size_t i = 0; i < count; ++i) {
        wide += static_cast<char16_t>(Little(bytes, at + 2 * i, 2));
    }
    const fs::path path(wide);
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

Shortcut ReadShortcut(const std::string& link) {
    Shortcut shortcut;
    if (link.size() < 0x4C || Little(link, 0, 4) != 0x4C) {
        return shortcut;
    }
    const std::uint32_t flags = Little(link, 0x14, 4);
    std::size_t at = 0x4C;
    if ((flags & 0x1) != 0) {
        at += 2 + Little(link, at, 2);
    }
    if ((flags & 0x2) != 0) {
        const std::size_t info = at;
        if ((Little(link, info + 8, 4) & 0x1) != 0) {
            const std::size_t path = info + Little(link, info + 16, 4);
            shortcut.target = Utf8FromLatin1(link.substr(path, link.find('\0', path) - path));
        }
        at += Little(link, info, 4);
    }
    const bool unicode = (flags & 0x80) != 0;
    // The name, the relative path, the working folder: in that order, each when flagged.
    for (const std::uint32_t flag : {0x4u, 0x8u, 0x10u}) {
        if ((flags & flag) == 0) {
            continue;
        }
        const std::size_t count = Little(link, at, 2);
        std::string text = unicode ? Utf8FromUtf16(link, at + 2, count)
                                   : Utf8FromLatin1(link.substr(at + 2, count));
        // Wine counts the string's terminating zero too.
        while (!text.empty() && text.back() == '\0') {
            text.pop_back();
        }
        if (flag == 0x10) {
            shortcut.workingFolder = text;
        }
        at += 2 + count * (unicode ? 2 : 1);
    }
    return shortcut;
}

// A path of the build machine as wine names it, with backslashes.
std::string AsWineNamesIt(const std::string& path) {
    std::string named = OnZ(path);
    std::replace(named.begin(), named.end(), '/', '\\');
    return named;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The installed files are the staged ones, byte for byte.
void ExpectInstalledAsStaged(const std::string& installed) {
    for (const std::string& file : StagedFiles()) {
        EXPECT_TRUE(ReadText(installed + "/" + file) == ReadText(Wine().Package() + "/" + file))
            << file << " is not the one staged";
    }
    EXPECT_TRUE(fs::is_regular_file(installed + "/uninstall.exe"));
}

class InstallerTest : public WineTest {
  protected:
    void SetUp() override {
        WineTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        user = UserFolder();
        ASSERT_FALSE(user.empty()) << "no user in " << Wine().prefix;
        installed = user + "/AppData/Local/Programs/Le Vorne";
        menuEntry = user + "/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Le Vorne.lnk";
        RemoveFolder(installed);
    }
    // The uninstaller as the apps list starts it: it runs a copy of itself, which does the
    // work after this one ended: the files, the folder, the Start-menu entry, then the apps
    // list's entry. True once that copy has ended and the entry is gone, which the test waits
    // for as long as a loaded machine may need (then it ends the copy); the time it took goes
    // in the test's record.
    bool Uninstall(const std::string& folder) {
        const auto start = std::chrono::steady_clock::now();
        if (RunUnderWine({OnZ(folder) + "/uninstall.exe", "/S"}, {}) != 0) {
            return false;
        }
        // The copy is running once this one has ended (wine starts a program before its
        // starter goes on); the entry, removed last, stands in should it not be seen.
        while (!RunningUninstallerCopies().empty() || UninstallKeyExists()) {
            if (std::chrono::steady_clock::now() > start + 120s) {
                for (const pid_t copy : RunningUninstallerCopies()) {
                    kill(copy, SIGKILL);
                }
                return false;
            }
            std::this_thread::sleep_for(100ms);
        }
        RecordProperty("uninstall_ms",
                       static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - start)
                                            .count()));
        return true;
    }
    // The uninstaller run in place (_?=), which is waited for and gives its exit code; it
    // cannot remove itself then.
    int UninstallInPlace(const std::string& folder) {
        return RunUnderWine({OnZ(folder) + "/uninstall.exe", "/S", "_?=" + AsWineNamesIt(folder)},
                            {});
    }
    std::string user, installed, menuEntry;
};

TEST_F(InstallerTest, InstallsForTheUserWithAFullEntryAndTheUninstallerTakesItAllAway) {
    ASSERT_EQ(RunUnderWine({Wine().Package() + "-setup.exe", "/S"}, {}), 0);
    ExpectInstalledAsStaged(installed);
    EXPECT_TRUE(UninstallKeyExists());
    EXPECT_EQ(UninstallValue(folder, "DisplayName"), "Le Vorne");
    EXPECT_EQ(UninstallValue(folder, "DisplayVersion"), LEVORNE_VERSION);
    EXPECT_EQ(UninstallValue(folder, "Publisher"), "The Le Vorne developers");
    const std::string version = LEVORNE_VERSION;
    EXPECT_EQ(UninstallValue(folder, "VersionMajor"), "0x" + version.substr(0, version.find('.')));
    EXPECT_EQ(
        UninstallValue(folder, "VersionMinor"),
        "0x" + version.substr(version.find('.') + 1, version.rfind('.') - version.find('.') - 1));
    // In KiB, as the apps list shows it: the files installed, the uninstaller with them.
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(installed)) {
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    }
    const std::string size = UninstallValue(folder, "EstimatedSize");
    ASSERT_FALSE(size.empty()) << "no EstimatedSize";
    const auto kib = std::stoul(size, nullptr, 16);
    EXPECT_GE(kib * 1024 + 1024 * 45, bytes) << size;
    EXPECT_LE(kib * 1024, bytes + 1024 * 45) << size;

    // The Start-menu entry starts the installed program in its own folder.
    ASSERT_TRUE(fs::is_regular_file(menuEntry));
    const Shortcut shortcut = ReadShortcut(ReadText(menuEntry));
    const std::string folderEnd = "\\appdata\\local\\programs\\le vorne";
    EXPECT_TRUE(Lower(shortcut.target).ends_with(folderEnd + "\\levorne.exe")) << shortcut.target;
    EXPECT_TRUE(Lower(shortcut.workingFolder).ends_with(folderEnd)) << shortcut.workingFolder;
    EXPECT_EQ(Lower(shortcut.target).rfind("c:\\users\\", 0), 0u) << shortcut.target;
    EXPECT_EQ(Lower(shortcut.workingFolder) + "\\levorne.exe", Lower(shortcut.target));
    ExpectPlaysAsOnLinux(OnZ(installed) + "/levorne.exe", folder + "/installed game");

    EXPECT_TRUE(Uninstall(installed));
    EXPECT_FALSE(fs::exists(installed)) << "left behind in the install folder";
    EXPECT_FALSE(fs::exists(menuEntry));
    EXPECT_FALSE(UninstallKeyExists());
}

// /D= last and unquoted, spaces and all, as the guide says; cmd passes the line as it is
// typed, where wine's own start would quote the argument.
TEST_F(InstallerTest, InstallsIntoAFolderGivenWithDWhoseNameHasSpacesAndAccents) {
    const std::string chosen = folder + "/Mes jeux/Le Vorne";
    const std::string line =
        AsWineNamesIt(Wine().Package() + "-setup.exe") + " /S /D=" + AsWineNamesIt(chosen);
    ASSERT_EQ(RunUnderWine({"cmd.exe", "/c", line}, {}), 0) << line;
    ExpectInstalledAsStaged(chosen);
    EXPECT_FALSE(fs::exists(installed)) << "installed into the default folder instead";
    const Shortcut shortcut = ReadShortcut(ReadText(menuEntry));
    EXPECT_EQ(Lower(shortcut.workingFolder), Lower(AsWineNamesIt(chosen)));
    EXPECT_EQ(Lower(shortcut.target), Lower(AsWineNamesIt(chosen) + "\\levorne.exe"));
    ExpectPlaysAsOnLinux(OnZ(chosen) + "/levorne.exe", folder + "/game");
    EXPECT_TRUE(Uninstall(chosen));
    EXPECT_FALSE(fs::exists(chosen));
    EXPECT_FALSE(fs::exists(menuEntry));
    EXPECT_FALSE(UninstallKeyExists());
}

// An earlier version installed: its program, the DLL and the README it had, its entry's
// version; the player's own word list in its data folder.
TEST_F(InstallerTest, InstallsOverAnInstalledCopyAndKeepsThePlayersOwnFiles) {
    ASSERT_EQ(RunUnderWine({Wine().Package() + "-setup.exe", "/S"}, {}), 0);
    WriteFile(installed + "/levorne.exe", "the earlier program");
    WriteFile(installed + "/SDL2.dll", "the earlier version's DLL");
    WriteFile(installed + "/README.txt", "the earlier version's README");
    WriteFile(installed + "/data/MESMOTS.TXT", "CHAT\r\n");
    ASSERT_EQ(
        RunUnderWine({"reg", "add", UninstallKey, "/v", "DisplayVersion", "/d", "0.9.0", "/f"}, {}),
        0);

    ASSERT_EQ(RunUnderWine({Wine().Package() + "-setup.exe", "/S"}, {}), 0);
    ExpectInstalledAsStaged(installed);
    EXPECT_FALSE(fs::exists(installed + "/SDL2.dll"));
    EXPECT_FALSE(fs::exists(installed + "/README.txt"));
    EXPECT_EQ(ReadText(installed + "/data/MESMOTS.TXT"), "CHAT\r\n");
    EXPECT_EQ(UninstallValue(folder, "DisplayVersion"), LEVORNE_VERSION);
    ExpectPlaysAsOnLinux(OnZ(installed) + "/levorne.exe", folder + "/upgraded game");

    EXPECT_TRUE(Uninstall(installed));
    std::set<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(installed)) {
        left.insert(fs::relative(entry.path(), installed).generic_string());
    }
    EXPECT_EQ(left, (std::set<std::string>{"data", "data/MESMOTS.TXT"}));
    EXPECT_FALSE(fs::exists(menuEntry));
    EXPECT_FALSE(UninstallKeyExists());
    RemoveFolder(installed);
}

// The files of a running game cannot be replaced or removed: a silent installer or
// uninstaller that finds the game running ends with 2 and touches nothing; once the game is
// closed they do their work. The uninstaller is run in place to give its exit code, in a
// folder whose name has no space: wine would quote its _?= and NSIS not read it.
TEST_F(InstallerTest, NeitherRunsWhileTheGameDoes) {
    if (Wine().display.empty()) {
        GTEST_SKIP() << "no X server";
    }
    const std::string chosen = root + "/LeVorne";
    const std::vector<std::string> install = {Wine().Package() + "-setup.exe", "/S",
                                              "/D=" + AsWineNamesIt(chosen)};
    ASSERT_EQ(RunUnderWine(install, {}), 0);
    WriteFile(chosen + "/LISEZMOI.txt", "the guide before");
    Display* display = OpenXDisplay(Wine().display);
    ASSERT_NE(display, nullptr) << "no X server at " << Wine().display;
    const ShownGame game = ShowWindowGame(display);
    ASSERT_NE(game.window, 0u);

    EXPECT_EQ(RunUnderWine(install, {}), 2);
    EXPECT_EQ(ReadText(chosen + "/LISEZMOI.txt"), "the guide before");
    EXPECT_EQ(UninstallInPlace(chosen), 2);
    EXPECT_TRUE(fs::is_regular_file(chosen + "/levorne.exe"));
    EXPECT_TRUE(UninstallKeyExists());

    SendDeleteMessage(display, game.window);
    EXPECT_EQ(WaitForChild(windowGame, 10s), std::optional<int>(0));
    StopChild(windowGame);
    XCloseDisplay(display);
    EXPECT_EQ(RunUnderWine(install, {}), 0);
    ExpectInstalledAsStaged(chosen);
    EXPECT_EQ(UninstallInPlace(chosen), 0);
    EXPECT_FALSE(fs::exists(chosen + "/levorne.exe"));
    EXPECT_FALSE(fs::exists(menuEntry));
    EXPECT_FALSE(UninstallKeyExists());
}

} // namespace
