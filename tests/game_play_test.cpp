// Whole games played in this process on a headless screen, with the player's clicks
// scripted, and the game's state read afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/game_flow.h"
#include "game/game_state.h"
#include "platform/files/data_folder.h"
#include "platform/headless/headless_devices.h"
#include "platform/input/press_latch.h"
#include "platform/sound/tone_log.h"
#include "platform/start/options.h"
#include "platform/start/random.h"
#include "platform/start/script.h"
#include "platform/timer/timer.h"
#include "tests/scripted_run.h"

namespace {

// A game that ends the process (a script run out, a fatal file error) must fail the test,
// not pass it with exit code 0.
bool InsideGame = false;
void FailIfInsideGame() {
    if (InsideGame) {
        std::fputs("the program ended during a game\n", stderr);
        std::_Exit(1);
    }
}

class PlayGameTest : public testing::Test {
  protected:
    void SetUp() override {
        folder = MakeTempFolder();
        UseDevices(HeadlessDevices());
        SetDataDirectory(folder);
        SeedRandom(1);
        std::string error;
        ASSERT_TRUE(OpenToneLog(folder + "/tones.log", error)) << error;
        Score = 0;
        LastKey = 0;
        KeepPlaying = true;
        WordCount = 200;
        // A click that came after an earlier test's game would be this game's first pick.
        std::uint16_t count = 0, x = 0, y = 0;
        TakePresses(count, x, y);
    }
    void TearDown() override {
        CloseToneLog();
        RemoveFolder(folder);
    }

    // Plays one game on lists holding these lines, with these clicks.
    void Play(const std::vector<std::string>& words, const std::string& script) {
        WriteGameData(folder, words);
        WriteFile(folder + "/script.txt", script + "wait 100000\n");
        std::string error;
        ASSERT_TRUE(LoadScript(folder + "/script.txt", ProgramTimeUs(), error)) << error;
        static const bool registered = std::atexit(FailIfInsideGame) == 0;
        ASSERT_TRUE(registered);
        InsideGame = true;
        PlayGame();
        InsideGame = false;
    }

    std::vector<ToneChange> Tones() {
        CloseToneLog();
        std::ifstream in(folder + "/tones.log");
        std::vector<ToneChange> tones;
        ToneChange change{};
        while (in >> change.ms >> change.hz) {
            tones.push_back(change);
        }
        return tones;
    }

    std::string folder;
};

TEST_F(PlayGameTest, AWonGameScoresFiveAndPlaysTheWinJingle) {
    Play({"CHAT", "CHAT"}, ClickOn("HAT"));
    EXPECT_EQ(SecretWord, "CHAT");
    EXPECT_EQ(MaskedWord, "CHAT");
    EXPECT_EQ(UsedLetters, "HAT");
    EXPECT_EQ(WrongCount, 0);
    EXPECT_EQ(Score, 5);
    EXPECT_EQ(WordCount, 1);
    EXPECT_TRUE(KeepPlaying);
    const auto tones = Tones();
    EXPECT_EQ(CountCue(tones, WinTones), 1);
    EXPECT_EQ(CountCue(tones, LossTones), 0);
    EXPECT_EQ(CountCue(tones, ClickTones), 3);
}

TEST_F(PlayGameTest, SixWrongPicksLoseTheGame) {
    Play({"CHAT", "CHAT"}, ClickOn("BDEFGIJ"));
    EXPECT_EQ(WrongCount, 6);
    EXPECT_EQ(UsedLetters, "BDEFGI"); // the seventh click comes after the game
    EXPECT_EQ(Score, -2);
    EXPECT_TRUE(KeepPlaying);
    EXPECT_EQ(CountCue(Tones(), LossTones), 1);
}

TEST_F(PlayGameTest, TheEndButtonAtTheFirstGuessLosesAndEndsTheLoop) {
    Play({"CHAT", "CHAT"}, ClickOn("\x1b"));
    EXPECT_EQ(LastKey, 27); // the ESC character
    EXPECT_EQ(UsedLetters, "");
    EXPECT_EQ(Score, -2);
    EXPECT_FALSE(KeepPlaying);
    const auto tones = Tones();
    EXPECT_EQ(CountCue(tones, ClickTones), 1);
    EXPECT_EQ(CountCue(tones, LossTones), 1);
}

TEST_F(PlayGameTest, AOneLineListLeavesNoWordCount) {
    Play({"CHAT"}, ClickOn("HAT"));
    EXPECT_EQ(Score, 5);
    EXPECT_EQ(WordCount, 0);
}

TEST_F(PlayGameTest, AnEmptyOrOneLetterWordIsWonWithoutAPick) {
    for (const char* word : {"", "A"}) {
        Play({word, word}, "");
        EXPECT_EQ(SecretWord, word);
        EXPECT_EQ(UsedLetters, "");
    }
    EXPECT_EQ(Score, 10);
    const auto tones = Tones();
    EXPECT_EQ(CountCue(tones, ClickTones), 0);
    EXPECT_EQ(CountCue(tones, WinTones), 2);
}

TEST_F(PlayGameTest, TheScoreStopsAtTheEndsOfItsSixteenBits) {
    Score = 32765;
    Play({"CHAT", "CHAT"}, ClickOn("HAT"));
    EXPECT_EQ(Score, 32767);
    Play({"CHAT", "CHAT"}, ClickOn("HAT"));
    EXPECT_EQ(Score, 32767);
    Score = -32767;
    Play({"CHAT", "CHAT"}, ClickOn("BDEFGI"));
    EXPECT_EQ(Score, -32768);
    Play({"CHAT", "CHAT"}, ClickOn("BDEFGI"));
    EXPECT_EQ(Score, -32768);
}

TEST_F(PlayGameTest, TheShownFirstLetterIsAWrongPick) {
    Play({"CHAT", "CHAT"}, ClickOn("CHAT"));
    EXPECT_EQ(UsedLetters, "CHAT");
    EXPECT_EQ(WrongCount, 1);
    EXPECT_EQ(Score, 5);
}

TEST_F(PlayGameTest, OnePickRevealsEveryPosition) {
    Play({"ANANAS", "ANANAS"}, ClickOn("ANS"));
    EXPECT_EQ(UsedLetters, "ANS");
    EXPECT_EQ(WrongCount, 0);
    EXPECT_EQ(Score, 5);
}

TEST_F(PlayGameTest, AUsedLetterIsRefusedWithoutABeep) {
    Play({"CHAT", "CHAT"}, ClickOn("HHAT"));
    EXPECT_EQ(UsedLetters, "HAT");
    EXPECT_EQ(CountCue(Tones(), ClickTones), 3);
}

TEST_F(PlayGameTest, OnlyTheLastOfTwoPressesBetweenPollsIsTested) {
    // A, then outside every cell, both before the board polls: nothing is picked.
    Play({"CHAT", "CHAT"}, "click 265 255\nclick 431 240\nwait 400\n" + ClickOn("HAT"));
    EXPECT_EQ(UsedLetters, "HAT");
}

TEST_F(PlayGameTest, AClickDuringTheBeepIsSeenByTheNextPick) {
    // The second click lands while the first pick's beep still sounds.
    Play({"CHAT", "CHAT"}, "click 295 285\nwait 100\n" + ClickOn("\x1b"));
    EXPECT_EQ(UsedLetters, "H");
    EXPECT_EQ(LastKey, 27); // the ESC character
}

TEST_F(PlayGameTest, ALetterThatCannotBePickedKeepsTheGameOpen) {
    // Lower case can never be revealed: only six wrong picks end this game.
    Play({"Chat", "Chat"}, ClickOn("HATBDE"));
    EXPECT_EQ(WrongCount, 6);
    EXPECT_EQ(Score, -2);
}

} // namespace
