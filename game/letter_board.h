#pragma once
// The letter board: 26 letter buttons and the end button "Fin", the player's only input.
#include <cstdint>

// Reads the labels from ALPHA.TXT and draws the whole board from (x0, y0).
void DrawLetterBoard(int x0, int y0);
// Lets the keys A to Z and Escape press the buttons they name.
void BindBoardKeys();
// The code of the cell holding (x, y), or picked unchanged when no cell holds it.
std::uint8_t HitTestBoard(std::uint16_t x, std::uint16_t y, std::uint8_t picked);
// Shows MaskedWord and UsedLetters, then waits for a click on an unused letter or the end
// button, beeps and returns its code ("A" to "Z", or EndCode).
std::uint8_t PickLetter();
