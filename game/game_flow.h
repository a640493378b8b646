#pragma once
// The main program: start-up, the games one after another, shutdown.
#include <cstdint>

#include "platform/short_text.h"

// SecretWord with every position from the second on replaced by "-".
ShortText MaskWord();
// Reveals LastKey at every matching position from the second on; returns (and stores in
// HitCount) how many it revealed.
std::uint8_t RevealLetter();
void DrawScoreText();
void PlayGame();
// Start-up, the main loop and shutdown; ends the program.
[[noreturn]] void RunLeVorne();
