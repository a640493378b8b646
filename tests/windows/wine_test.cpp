// The Windows build under wine, driven from Linux as a player uses it: headless games give
// the Linux build's shots and tone logs byte for byte, from a folder whose name holds a space
// and an accent; the window is drawn, clicked, typed at and closed; the zip holds what it
// should and its game finds its data beside it; the installer installs silently for the
// current user, the installed game plays, and the uninstaller takes everything away.
// Run by tests/windows/run.sh (make test-windows), which gives it the Windows build, wine,
// a wine prefix and an X server of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/scripted_run.h"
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

    // The window's game on the shipped data with seed 1 at scale 1, its tones logged in
    // tones.log of the test's folder and its output in output.txt.
    ChildProcess StartWindowGame() {
        CopyShippedData(folder + "/data");
        return StartChild(
            {Wine().wine, Wine().build + "/levorne.exe", "--data", OnZ(folder) + "/data", "--seed",
             "1", "--scale", "1", "--tone-log", OnZ(folder) + "/tones.log"},
            {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=NUL"}, folder + "/output.txt");
    }

    std::string root;
    std::string folder;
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

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Red = 0xAA0000;
constexpr std::uint32_t DarkGrey = 0x555555;
constexpr std::uint32_t LightGrey = 0xAAAAAA;
constexpr std::uint32_t White = 0xFFFFFF;

struct BoardPixel {
    int x, y;
    std::uint32_t colour;
    const char* why;
};

const BoardPixel BoardPixels[] = {
    {250, 240, LightGrey, "A's top left diagonal"},
    {251, 240, White, "A's top edge"},
    {279, 241, DarkGrey, "A's right edge, mitred"},
    {430, 250, DarkGrey, "the board's right edge is F's"},
    {260, 390, DarkGrey, "the board's bottom edge is Y's"},
    {341, 375, Black, "nothing right of the end button"},
    {262, 245, Red, "A's label, top"},
    {264, 247, LightGrey, "A's label, the hole"},
    {314, 366, Black, "F of Fin, top left"},
};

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
    ChildProcess game = StartWindowGame();
    ASSERT_GT(game.pid, 0);
    const Window window = FindProcessWindow(display, game.pid, 30s, 640);
    ASSERT_NE(window, 0u) << "no window within 30 s\n" << ReadText(folder + "/output.txt");

    const auto board = [&](const WindowImage& image) {
        return image.width == 640 && image.height == 480 && image.At(250, 240) == LightGrey;
    };
    const WindowImage shown = WaitForImage(display, window, board, 20s);
    ASSERT_TRUE(board(shown)) << shown.width << " x " << shown.height;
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
    const std::optional<int> ended = WaitForChild(game, 10s);
    EXPECT_EQ(ended, std::optional<int>(0)) << ReadText(folder + "/output.txt");
    StopChild(game);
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
    ChildProcess game = StartWindowGame();
    ASSERT_GT(game.pid, 0);
    const Window window = FindProcessWindow(display, game.pid, 30s, 640);
    ASSERT_NE(window, 0u) << "no window within 30 s\n" << ReadText(folder + "/output.txt");
    WaitForImage(
        display, window, [](const WindowImage& image) { return image.At(250, 240) == LightGrey; },
        20s);
    const auto [x, y] = CellCentre('\x1b');
    ClickAt(display, window, x, y);
    EXPECT_EQ(WaitForChild(game, 15s), std::optional<int>(0)) << ReadText(folder + "/output.txt");
    StopChild(game);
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

// The program, its DLL, the texts, and the data files as the Linux install takes them.
std::vector<std::string> StagedFiles() {
    std::vector<std::string> files = {"levorne.exe", "SDL2.dll", "README.txt", "LICENSE.txt"};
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
    EXPECT_EQ(staged.size(), 4u + 30 + 2 + 5) << "the program, the texts, 30 lists, ALPHA.TXT, "
                                                 "THEMES.TXT and 5 pictures";

    for (const char* text : {"README.txt", "LICENSE.txt"}) {
        EXPECT_TRUE(EndsLinesWithCrLf(ReadText(unpacked + "/" + text))) << text;
    }
    const std::string licence = ReadText(unpacked + "/LICENSE.txt");
    for (const char* part : {"Le Vorne", "SDL2", "libpng", "zlib"}) {
        EXPECT_NE(licence.find(part), std::string::npos) << part;
    }

    // The program: of the GUI subsystem, with its version and the icon file's pictures.
    const std::string program = ReadText(unpacked + "/levorne.exe");
    ASSERT_GT(program.size(), 0x200u);
    const std::size_t header = Little(program, 0x3C, 4);
    ASSERT_EQ(program.substr(header, 4), std::string("PE\0\0", 4));
    EXPECT_EQ(Little(program, header + 24 + 68, 2), 2u) << "IMAGE_SUBSYSTEM_WINDOWS_GUI";
    for (const char* text : {"ProductName", "Le Vorne", LEVORNE_VERSION, "levorne.exe"}) {
        EXPECT_NE(program.find(Utf16(text)), std::string::npos) << text;
    }
    const std::string icon = ReadText(LEVORNE_SOURCE_DIR "/packaging/windows/levorne.ico");
    const std::size_t largest = Little(icon, 6 + 16 * 6 + 12, 4);
    EXPECT_NE(program.find(icon.substr(largest, Little(icon, 6 + 16 * 6 + 8, 4))),
              std::string::npos)
        << "the 256-pixel icon is not in levorne.exe";

    // Its data in data\, and beside the program itself.
    ExpectPlaysAsOnLinux(OnZ(unpacked) + "/levorne.exe", folder + "/from the zip");
    const std::string flat = folder + "/flat";
    fs::create_directories(flat);
    for (const auto& entry : fs::directory_iterator(unpacked + "/data")) {
        fs::copy_file(entry.path(), flat + "/" + entry.path().filename().string());
    }
    fs::copy_file(unpacked + "/levorne.exe", flat + "/levorne.exe");
    fs::copy_file(unpacked + "/SDL2.dll", flat + "/SDL2.dll");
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

bool UninstallKeyExists() {
    return RunUnderWine({"reg", "query",
                         "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\LeVorne"},
                        {}) == 0;
}

TEST_F(WineTest, TheInstallerInstallsForTheUserAndTheUninstallerTakesItAllAway) {
    const std::string user = UserFolder();
    ASSERT_FALSE(user.empty()) << "no user in " << Wine().prefix;
    const std::string installed = user + "/AppData/Local/Programs/Le Vorne";
    const std::string menuEntry =
        user + "/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Le Vorne.lnk";
    RemoveFolder(installed);

    ASSERT_EQ(RunUnderWine({Wine().Package() + "-setup.exe", "/S"}, {}), 0);
    for (const std::string& file : StagedFiles()) {
        EXPECT_TRUE(fs::is_regular_file(installed + "/" + file)) << file;
    }
    EXPECT_TRUE(fs::is_regular_file(installed + "/uninstall.exe"));
    EXPECT_TRUE(fs::is_regular_file(menuEntry));
    EXPECT_TRUE(UninstallKeyExists());
    ExpectPlaysAsOnLinux(OnZ(installed) + "/levorne.exe", folder + "/installed game");

    // The uninstaller runs a copy of itself, which removes the folder after this one ended.
    ASSERT_EQ(RunUnderWine({OnZ(installed) + "/uninstall.exe", "/S"}, {}), 0);
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (fs::exists(installed) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_FALSE(fs::exists(installed)) << "left behind in the install folder";
    EXPECT_FALSE(fs::exists(menuEntry));
    EXPECT_FALSE(UninstallKeyExists());
}

} // namespace
