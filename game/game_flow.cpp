/*
 * Runs the program from start-up to exit: the screen and board are drawn once, then games follow
 * one another until the end button is picked or WordCount is zero. Each game takes a random list
 * and word, then loops on PickLetter and RevealLetter, where a pick that reveals nothing adds a
 * stage to the figure. The functions pass data through the shared game state, so LastKey,
 * SecretWord and MaskedWord must be set before RevealLetter runs.
 */
#include "game/game_flow.h"

#include <algorithm>
#include <limits>

#include "fonts/run_text.h"
#include "fonts/shade_text.h"
#include "game/game_state.h"
#include "game/letter_board.h"
#include "game/scene.h"
#include "game/score_text.h"
#include "game/screen_report.h"
#include "game/sound_cues.h"
#include "game/themes.h"
#include "game/word_lists.h"
#include "platform/start/random.h"
#include "platform/system/exit_codes.h"
#include "platform/system/program_end.h"
#include "platform/system/text_screen.h"
#include "platform/video/graphics.h"

namespace {

constexpr std::uint8_t WrongPicksToLose = 6;

void DrawFigureStage(std::uint8_t wrongCount) {
    switch (wrongCount) {
    case 1:
        DrawGallows();
        break;
    case 2:
        DrawHead();
        break;
    case 3:
        DrawBody();
        break;
    case 4:
        DrawFirstArm();
        break;
    case 5:
        DrawSecondArm();
        break;
    default:
        // The sixth stage, the leg, is drawn once the game is over.
        break;
    }
}

// The sum is formed as int, so it cannot overflow before the clamp: 32765 + 5 gives 32770, stored
// as 32767.
void AddToScore(int points) {
    // The score is 16 bits wide; it stops at either end instead of wrapping round.
    const int total = std::clamp(Score + points, int{std::numeric_limits<std::int16_t>::min()},
                                 int{std::numeric_limits<std::int16_t>::max()});
    Score = static_cast<std::int16_t>(total);
}

void RevealSecretWord() {
    // Moves the origin to (250, 130), so the word is drawn at (0, 0) over the cleared mask; the
    // full screen must be restored because other drawing uses screen coordinates.
    SetViewPort(250, 130, GetMaxX(), 200, false);
    ClearViewPort();
    DrawShadeTextLarge(SecretWord, 0, 0, 2, 2, 5);
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
}

// The two areas stop short of the board and the score box, which starts at x 560, so neither needs
// redrawing here.
void ClearFigureAndUsedLetters() {
    SetViewPort(0, 0, 249, GetMaxY(), false);
    ClearViewPort();
    SetViewPort(250, 431, 550, GetMaxY(), false);
    ClearViewPort();
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
}

} // namespace

ShortText MaskWord() {
    ShortText masked = SecretWord;
    for (std::size_t i = 1; i < masked.size(); ++i) {
        masked[i] = '-';
    }
    return masked;
}

// A letter found only at the front returns 0, which PlayGame counts as a wrong pick: A for "ARBRE"
// reveals nothing, while R reveals two.
std::uint8_t RevealLetter() {
    HitCount = 0;
    // The first letter is shown from the start: only a later occurrence counts as a hit.
    for (std::size_t i = 1; i < SecretWord.size(); ++i) {
        if (static_cast<std::uint8_t>(SecretWord[i]) == LastKey && MaskedWord[i] == '-') {
            MaskedWord[i] = static_cast<char>(LastKey);
            ++HitCount;
        }
    }
    return HitCount;
}

void DrawScoreText() {
    ScoreText = std::to_string(Score);
    const int x = ScoreTextX(Score);
    if (x >= 0) {
        DrawRunTextMedium(ScoreText, x, 424, 4, 2);
    }
}

void PlayGame() {
    DrawScorePanel();
    // The score is drawn just here, so the points of one game show up when the next begins.
    DrawScoreText();
    ListNumber = Random(30) + 1;
    ShowListTheme(ListNumber);
    LoadWordList(ListNumber);
    ChooseWord();
    UsedLetters.clear();
    MaskedWord = MaskWord();
    WrongCount = 0;

    while (WrongCount != WrongPicksToLose && MaskedWord != SecretWord && LastKey != EndCode) {
        LastKey = PickLetter();
        // Going back to the loop condition ends the game without counting the end button as a used
        // letter or a wrong pick.
        if (LastKey == EndCode) {
            continue;
        }
        UsedLetters.push_back(static_cast<char>(LastKey));
        HitCount = RevealLetter();
        if (HitCount == 0) {
            ++WrongCount;
            DrawFigureStage(WrongCount);
        }
    }

    if (MaskedWord == SecretWord) {
        AddToScore(5);
        RevealSecretWord();
        ReportScreen(GameOutcome::Won);
        PlayCue(WinJingle);
    } else {
        // Reached after six wrong picks or the end button. Quitting also costs two points and
        // reveals the word, but it clears KeepPlaying, so no further game starts.
        if (!IsCapital(LastKey)) {
            KeepPlaying = false;
        }
        if (WrongCount == WrongPicksToLose) {
            DrawLeg();
        }
        AddToScore(-2);
        RevealSecretWord();
        ReportScreen(GameOutcome::Lost);
        PlayCue(LossJingle);
    }
    CloseWordList();
    WaitMs(1000);
    ClearFigureAndUsedLetters();
}

void RunLeVorne() {
    InitGraph();
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    ShowTitleScreen();
    Score = 0;
    // Any nonzero value lets the first game start before a list has been loaded.
    WordCount = 200;
    KeepPlaying = true;
    DrawRunTextSmall("Pointage", 562, 399, 2, 2);
    DrawRunTextMedium("Lettres:", 250, 405, 2, 4);
    // Must stay at (250, 240): the hit cells in letter_board.cpp are fixed there and do not follow
    // the drawing.
    DrawLetterBoard(250, 240);
    BindBoardKeys();
    DrawHeading();
    LoadThemes();
    Randomize();

    while (WordCount != 0 && KeepPlaying) {
        PlayGame();
    }

    WaitMs(200);
    CloseGraph();
    ReportScreen(GameOutcome::Ended);
    ClrScr();
    EndProgram(ExitDone);
}
