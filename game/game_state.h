#pragma once
// The state of the game, shared by the main loop and the board as in the DOS original.
#include <cstdint>

#include "platform/short_text.h"

// The code the board returns for the end button (the ESC character).
constexpr std::uint8_t EndCode = 27;

// A pick of a letter button, "A" to "Z".
inline bool IsCapital(std::uint8_t code) {
    return code >= 'A' && code <= 'Z';
}

extern std::int16_t Score;
extern ShortText ScoreText;
extern ShortText SecretWord;
// Same length as SecretWord; its first character shown, every other one "-" or revealed.
extern ShortText MaskedWord;
// The letters picked in this game, in picking order.
extern ShortText UsedLetters;
// The code of the last pick: "A" to "Z", or EndCode; never reset between games.
extern std::uint8_t LastKey;
extern std::uint8_t WrongCount;
extern std::uint8_t HitCount;
// The main loop's gate: the number of lines of the last game's list minus one.
extern std::uint8_t WordCount;
extern bool KeepPlaying;
