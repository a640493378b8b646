#pragma once
// What the screen says, told to the platform whenever it changes: the list's theme, the word
// area, the used letters, the wrong picks, the score panel, and how the game came out.
#include "platform/video/screen_text.h"

// Called as the board redraws the word and the letters (Playing), as the word is revealed
// (Won or Lost), and once the screen is closed (Ended, with nothing else to say).
void ReportScreen(GameOutcome outcome);
