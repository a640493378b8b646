// The game binary as a player or a packager runs it: whole runs from start to shutdown,
// the main loop's ends, the exit codes, the command line and the script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/scripted_run.h"
#include "tests/system_helpers.h"

namespace {

class GameRunTest : public testing::Test {
  protected:
    void SetUp() override { folder = MakeTempFolder(); }
    void TearDown() override { RemoveFolder(folder); }
    std::string folder;
};

constexpr const char* BetweenGames = "wait 5000\n";
// Clicks during the title screen would all count as one press seen by the first pick.
const std::string AfterTitleScreen = "wait 3000\n";

TEST_F(GameRunTest, TheEndButtonEndsTheMainLoopAfterItsGame) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    const RunResult run = RunGame(folder, AfterTitleScreen + ClickOn("HAT") + BetweenGames +
                                              ClickOn("\x1b") + BetweenGames + ClickOn("HAT"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(CountCue(run.tones, TitleTones), 1);
    EXPECT_EQ(CountCue(run.tones, WinTones), 1);
    EXPECT_EQ(CountCue(run.tones, LossTones), 1);
    // Nothing sounds after the loss jingle: the third game never starts.
    EXPECT_EQ(CountCue(AfterTitle(run.tones), ClickTones), 4);
    EXPECT_EQ(run.tones.back().hz, 0u);
}

TEST_F(GameRunTest, TheTitleJinglePlaysBeforeTheFirstGame) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    // Clicked during the title: the press is counted and seen by the first pick.
    const RunResult run = RunGame(folder, ClickOn("\x1b") + BetweenGames);
    ASSERT_GE(run.tones.size(), TitleTones.size());
    const auto title = static_cast<long>(TitleTones.size());
    const std::vector<ToneChange> first(run.tones.begin(), run.tones.begin() + title);
    EXPECT_EQ(CountCue(first, TitleTones), 1);
    EXPECT_EQ(run.tones.front().ms, 0u);
    // The first pick's beep follows the title's 1.5 s of silence.
    EXPECT_EQ(run.tones[TitleTones.size()].ms, CueLength(ExpectedCues().title));
}

// After a game the program pauses 1000 ms before it clears the used letters, and after the
// last game 200 ms more before it ends: shots on either side of each moment show both.
TEST_F(GameRunTest, APauseOf1000MsAfterAGameAnd200MsBeforeTheEnd) {
    WriteGameData(folder, {"CHAT"});
    // T is picked at 3800: the beep, then the win jingle from 4100 for 1790 ms, to 5890.
    const RunResult run = RunGame(
        folder, AfterTitleScreen + ClickOn("HA") + "click " +
                    std::to_string(CellCentre('T').first) + " " +
                    std::to_string(CellCentre('T').second) + "\nwait 3080\nshot " + folder +
                    "/6880.png\n" + "wait 20\nshot " + folder + "/6900.png\n" + "wait 180\nshot " +
                    folder + "/7080.png\n" + "wait 20\nshot " + folder + "/7100.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<ToneChange> win(run.tones.end() - static_cast<long>(WinTones.size()),
                                      run.tones.end());
    ASSERT_EQ(CountCue(win, WinTones), 1);
    EXPECT_EQ(win.front().ms, 4100u);
    const auto usedLetters = [&](const std::string& name) {
        const std::vector<std::uint8_t> shot = ReadShot(folder + "/" + name + ".png");
        int ink = 0;
        for (int y = 431; y < 480; ++y) {
            for (int x = 250; x <= 550; ++x) {
                ink += shot[y * 640 + x] != 0;
            }
        }
        return ink;
    };
    EXPECT_GT(usedLetters("6880"), 0) << "HAT still shown 10 ms before the pause ends";
    EXPECT_EQ(usedLetters("6900"), 0) << "cleared once the 1000 ms have passed";
    EXPECT_TRUE(std::filesystem::exists(folder + "/7080.png")) << "still running 190 ms on";
    EXPECT_FALSE(std::filesystem::exists(folder + "/7100.png")) << "ended 200 ms on";
}

TEST_F(GameRunTest, AOneLineListEndsTheMainLoop) {
    WriteGameData(folder, {"CHAT"});
    const RunResult run =
        RunGame(folder, AfterTitleScreen + ClickOn("HAT") + BetweenGames + ClickOn("HAT"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(CountCue(run.tones, WinTones), 1);
    EXPECT_EQ(CountCue(AfterTitle(run.tones), ClickTones), 3);
}

TEST_F(GameRunTest, ClosingTheWindowOrCtrlQEndsAtOnceWithExitZero) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    // During the title jingle, while a tone sounds: the speaker is silenced. F11 has no
    // window to fill in a headless run and changes nothing.
    for (const char* script :
         {"wait 50\nclose\n", "key F11\nwait 50\nkey ctrl+q\nwait 100\nclose\n"}) {
        const RunResult run = RunGame(folder, script);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.tones.size(), 2u) << script;
        EXPECT_EQ(run.tones[0].hz, 950u);
        EXPECT_EQ(run.tones[1].ms, 50u);
        EXPECT_EQ(run.tones[1].hz, 0u);
    }
}

TEST_F(GameRunTest, KeysPressTheirButtonsAsClicksDo) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    // Letters in either case; a key counts as a press on its button's centre, so the used
    // letter A typed again is refused without a beep.
    const RunResult run = RunGame(folder, AfterTitleScreen +
                                              "key h\nwait 400\nkey A\nwait 400\nkey a\n"
                                              "wait 400\nkey T\n" +
                                              BetweenGames + "key Escape\n" + BetweenGames);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(CountCue(run.tones, WinTones), 1);
    EXPECT_EQ(CountCue(run.tones, LossTones), 1);
    EXPECT_EQ(CountCue(AfterTitle(run.tones), ClickTones), 4);
}

TEST_F(GameRunTest, AScriptThatRunsOutEndsTheGameAsIfClosed) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    const RunResult run = RunGame(folder, AfterTitleScreen + ClickOn("H"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(CountCue(AfterTitle(run.tones), ClickTones), 1);
    EXPECT_EQ(CountCue(run.tones, LossTones), 0);
}

// Words of no or one letter are won at once, so such games never poll: the end of the script
// must end the run in a wait or a cue, at the script's own time.
TEST_F(GameRunTest, AScriptThatRunsOutEndsGamesThatNeverPoll) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"A", "B"}, std::vector<std::string>{"", "X", "Y"}}) {
        WriteGameData(folder, words);
        const RunResult run = RunGame(folder, "wait 20000\n");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        ASSERT_FALSE(run.tones.empty());
        // A few games were won on the way, each with its jingle, and none after 20 s.
        EXPECT_GE(CountCue(run.tones, WinTones), 3);
        EXPECT_LE(run.tones.back().ms, 20000u);
        EXPECT_EQ(run.tones.back().hz, 0u);
    }
}

TEST_F(GameRunTest, ASeedDrawsTheSameWordEveryRun) {
    // H, A and T win only when the word drawn is CHAT.
    WriteGameData(folder, {"CHAT", "CHIEN"});
    const std::string script = AfterTitleScreen + ClickOn("HAT") + BetweenGames;
    std::set<int> outcomes;
    for (int seed = 1; seed <= 8; ++seed) {
        const std::vector<std::string> seedOption = {"--seed", std::to_string(seed)};
        const int won = CountCue(RunGame(folder, script, seedOption).tones, WinTones);
        EXPECT_EQ(CountCue(RunGame(folder, script, seedOption).tones, WinTones), won) << seed;
        outcomes.insert(won);
    }
    EXPECT_EQ(outcomes, (std::set<int>{0, 1}));
}

TEST_F(GameRunTest, DataNamesDifferingInCaseAreFound) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    std::filesystem::rename(folder + "/ALPHA.TXT", folder + "/alpha.txt");
    std::filesystem::rename(folder + "/LISTE1.TXT", folder + "/liste1.txt");
    for (int n = 2; n <= 30; ++n) {
        std::filesystem::rename(folder + "/LISTE" + std::to_string(n) + ".TXT",
                                folder + "/Liste" + std::to_string(n) + ".txt");
    }
    const RunResult run = RunGame(folder, AfterTitleScreen + ClickOn("HAT") + BetweenGames);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(CountCue(run.tones, WinTones), 1);
}

TEST_F(GameRunTest, AMalformedScriptLineIsNamedBeforeAnythingRuns) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    // A line of 8193 characters is too long, ended with LF or with CR LF.
    const std::string longest = "#" + std::string(8192, '-');
    const std::string scripts[] = {
        "click 10\n",     "wait 1\nwait soon\n", "click 640 10\n",
        "jump 1 2\n",     "# fine\nclose now\n", "shot\n",
        "key\n",          "wait 5\nkey F12\n",   "key AB\n",
        "key Escape x\n", longest + "\n",        "wait 1\n" + longest + "\r\n"};
    const int lines[] = {1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1, 2};
    for (int i = 0; i < 12; ++i) {
        const RunResult run = RunGame(folder, scripts[i]);
        EXPECT_EQ(run.exitCode, 2) << scripts[i];
        EXPECT_NE(run.err.find("line " + std::to_string(lines[i]) + ":"), std::string::npos)
            << run.err;
        EXPECT_TRUE(run.tones.empty()) << scripts[i];
    }
}

// A script saved on another system ends its lines with CR LF, and may leave blanks after a
// step: the shot is named without them, and every other step reads as it does with LF; the CR
// is no character of the line, which may still be 8192 long.
TEST_F(GameRunTest, AScriptWithCrLfAndTrailingBlanksRunsAsWithLf) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    std::string script = "# shots of the board\nwait 3000 \nshot " + folder + "/board.png \t\n" +
                         "#" + std::string(8191, '-') + "\n" + ClickOn("HAT") +
                         "wait 5000\nkey Escape\t\nwait 3000\n";
    for (std::size_t at = 0; (at = script.find('\n', at)) != std::string::npos; at += 2) {
        script.insert(at, "\r");
    }
    const RunResult run = RunGame(folder, script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadShot(folder + "/board.png").size(), 640u * 480u);
    EXPECT_EQ(CountCue(run.tones, WinTones), 1);
    EXPECT_EQ(CountCue(run.tones, LossTones), 1);
}

TEST_F(GameRunTest, WithoutADisplayTheWindowCannotOpen) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    EXPECT_EQ(RunProgram({LEVORNE_BINARY, "--mute", "--data", folder},
                         {.out = folder + "/out.txt", .environment = WithoutADisplay}, 60000),
              1);
    std::ifstream in(folder + "/out.txt");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line.rfind("cannot open the graphics screen: ", 0), 0u) << line;
}

TEST_F(GameRunTest, HelpAndVersionAnswerAndExitZero) {
    const RunResult help = RunGame(folder, "", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--tone-log FILE"), std::string::npos);
    const RunResult version = RunGame(folder, "", {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("levorne ", 0), 0u);
}

TEST_F(GameRunTest, AShotIsTheScreenAsPaletteIndices) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    const std::string shot = folder + "/board.png";
    const RunResult run = RunGame(folder, "wait 3000\nshot " + shot + "\n" + ClickOn("\x1b"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::uint8_t> screen = ReadShot(shot);
    // The A button: white top left edge, dark grey right edge, light grey face.
    EXPECT_EQ(screen[240 * 640 + 251], 15);
    EXPECT_EQ(screen[250 * 640 + 250], 15);
    EXPECT_EQ(screen[255 * 640 + 270], 7);
    EXPECT_EQ(screen[250 * 640 + 430], 8);
    EXPECT_EQ(screen[100 * 640 + 100], 0);
}

// What the screen says, as text, line by line as the headless twin writes it: each redraw of
// the word and the letters, the revealed word of a won and a lost game, and the end.
TEST_F(GameRunTest, TheScreenTextSaysWhatTheScreenShowsWheneverItChanges) {
    WriteGameData(folder, {"CHAT", "CHAT"});
    const std::string log = folder + "/screen.txt";
    const RunResult run = RunGame(
        folder, AfterTitleScreen + ClickOn("HXAT") + BetweenGames + ClickOn("\x1b") + BetweenGames,
        {"--seed", "7", "--screen-text", log});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadText(log), "playing\t\tC---\t\t0\t0\n"
                             "playing\t\tCH--\tH\t0\t0\n"
                             "playing\t\tCH--\tHX\t1\t0\n"
                             "playing\t\tCHA-\tHXA\t1\t0\n"
                             "won\t\tCHAT\tHXAT\t1\t0\n"
                             "playing\t\tC---\t\t0\t5\n"
                             "lost\t\tCHAT\t\t0\t5\n"
                             "ended\t\t\t\t0\t\n");
}

// The theme comes as the window's title has it, cleaned of what would break the log's line or
// act on a terminal, the word in UTF-8 from the list's code page, cleaned as the theme is: a
// TAB would add a field, an ESC act on a terminal, a NUL cut it.
TEST_F(GameRunTest, TheScreenTextHasTheThemeAndTheWordInUtf8) {
    const struct {
        const char* why;
        std::string theme, told;
        std::string word;     // in the list, in code page 850
        std::string masked;   // in the log, during the game
        std::string revealed; // in the log, once lost
    } cases[] = {
        {"UTF-8", "M\xC3\xA9tiers", "M\xC3\xA9tiers", "CAF\x90", "C---", "CAF\xC3\x89"},
        {"a tab, an escape and Latin-1", "M\xE9tiers\tdu \x1b[31mbois", "M?tiersdu [31mbois",
         "CAF\x90", "C---", "CAF\xC3\x89"},
        {"a word of control characters", "M\xC3\xA9tiers", "M\xC3\xA9tiers",
         std::string("C\tH\x1b"
                     "A\0T\x7F",
                     8),
         "C-------", "CHAT"},
        {"a word that starts with an escape", "M\xC3\xA9tiers", "M\xC3\xA9tiers", "\x1b[2J", "---",
         "[2J"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        WriteGameData(folder, {c.word, c.word});
        std::string lines;
        for (int list = 1; list <= 30; ++list) {
            lines += c.theme + "\r\n";
        }
        WriteFile(folder + "/THEMES.TXT", lines);
        const std::string log = folder + "/screen.txt";
        const RunResult run = RunGame(folder, AfterTitleScreen + ClickOn("\x1b") + BetweenGames,
                                      {"--seed", "7", "--screen-text", log});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadText(log), "playing\t" + c.told + "\t" + c.masked + "\t\t0\t0\n" + "lost\t" +
                                     c.told + "\t" + c.revealed + "\t\t0\t0\n" +
                                     "ended\t\t\t\t0\t\n");
    }
}

TEST_F(GameRunTest, TheScreenTextIsTheHeadlessTwinsOnly) {
    const int pid =
        StartGame({"--screen-text", folder + "/screen.txt", "--data", folder, "--mute"}, folder);
    EXPECT_EQ(WaitForExit(pid, 10000), 2);
    EXPECT_NE(ReadText(folder + "/err.txt").find("--screen-text needs --headless"),
              std::string::npos);
}

} // namespace
