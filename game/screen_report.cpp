#include "game/screen_report.h"

#include <string>

#include "game/game_state.h"
#include "game/score_text.h"
#include "game/themes.h"
#include "game/word_lists.h"

void ReportScreen(GameOutcome outcome) {
    ScreenText text;
    text.outcome = outcome;
    if (outcome != GameOutcome::Ended) {
        text.theme = ThemeOfList(ListNumber);
        const bool revealed = outcome == GameOutcome::Won || outcome == GameOutcome::Lost;
        text.word = revealed ? SecretWord : MaskedWord;
        text.usedLetters = UsedLetters;
        text.wrongPicks = WrongCount;
        // The panel shows the score drawn as the game began, where the panel had room for it.
        if (!ScoreText.empty() && ScoreTextX(std::stoi(ScoreText)) >= 0) {
            text.score = ScoreText;
        }
    }
    TellScreenText(text);
}
