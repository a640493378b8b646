/*
 * Holds the one copy of the shared game state, initially empty, zero or false.
 */
#include "game/game_state.h"

std::int16_t Score = 0;
ShortText ScoreText;
ShortText SecretWord;
ShortText MaskedWord;
ShortText UsedLetters;
std::uint8_t LastKey = 0;
std::uint8_t WrongCount = 0;
std::uint8_t HitCount = 0;
std::uint8_t WordCount = 0;
bool KeepPlaying = false;
