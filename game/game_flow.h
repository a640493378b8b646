#pragma once
// The main program: start-up, the games one after another, shutdown.
#include <cstdint>

#include "platform/short_text.h"

// SecretWord with every position from the second on replaced by "-".
ShortText MaskWord();
// Reveals LastKey at every matching position from the second on; returns (and stores in
// HitCount) how many it revealed.
std::uint8_t RevealLetter();
// The x at which a score is drawn in its box, or -1 when it has too many digits to fit.
int ScoreTextX(int score);
void DrawScoreText();
void PlayGame();
// Start-up, the main loop and shutdown; ends the program.
[[noreturn]] void RunLeVorne();
