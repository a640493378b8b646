#pragma once
// What a player reads on the screen, as text, for the devices that can show or say it
// another way: the page marks the used letters on its keyboard, shows the theme beside the
// screen and tells a screen reader what changed. The game tells it whenever it changes.
#include <string>

#include "platform/short_text.h"
#include "platform/system/exit_codes.h"

enum class GameOutcome { Playing, Won, Lost, Ended };

struct ScreenText {
    GameOutcome outcome = GameOutcome::Playing;
    // The list's theme, UTF-8 as the window's title has it; empty for a list without one.
    std::string theme;
    // The word area: the masked word during a game, the whole word once revealed.
    ShortText word;
    // The letters picked in this game, in picking order, as the line below the board shows.
    ShortText usedLetters;
    int wrongPicks = 0;
    // What the score panel shows; empty when it shows nothing.
    ShortText score;
};

// Hands it to the devices with its texts in UTF-8 (the game's are in code page 850), the
// theme and the word cleaned as the window's title is.
void TellScreenText(const ScreenText& text);

// The exit code of a program whose screen text could not be written whole, as the tone log's.
constexpr int ScreenTextNotWritten = DiskWriteError;

// The headless twin writes each one as a line of the screen text log (--screen-text FILE):
// OUTCOME THEME WORD USED WRONG SCORE, separated by tabs, OUTCOME one of playing, won, lost
// and ended. False with a reason when the log cannot be written. A FIFO waits for its reader.
bool OpenScreenTextLog(const std::string& path, std::string& error);
// A line that cannot be written ends the program with ScreenTextNotWritten.
void LogScreenText(const ScreenText& text);
// Closes the log. False when it was not written whole, having said so in one line naming it;
// true when it was, or when there is none.
bool CloseScreenTextLog();
