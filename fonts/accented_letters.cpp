/*
 * Finds the mark that composes an accented letter by a linear search of a constant table, and
 * tells which marks give back the pen.
 */
#include "fonts/accented_letters.h"

namespace {

// Codes are unique, so row order is free. The base glyph comes from elsewhere: the run faces map
// 0x84 to their a.
constexpr AccentedLetter AccentedLetters[] = {
    {0x84, DieresisMark, true},         // ä
    {0x89, DieresisMark, true},         // ë
    {0x8B, DieresisMark, true},         // ï
    {0x94, DieresisMark, true},         // ö
    {0x81, DieresisMark, true},         // ü
    {0x86, RingMark, true},             // å
    {0x9B, StrokeMark, true},           // ø
    {0x91, LigatureE, true},            // æ
    {0x8E, CapitalDieresisMark, false}, // Ä
    {0xD3, CapitalDieresisMark, false}, // Ë
    {0xD8, CapitalDieresisMark, false}, // Ï
    {0x99, CapitalDieresisMark, false}, // Ö
    {0x9A, CapitalDieresisMark, false}, // Ü
};

} // namespace

// The result points into the static table, so it stays valid and is not the caller's to free.
const AccentedLetter* FindAccentedLetter(unsigned char code) {
    for (const AccentedLetter& letter : AccentedLetters) {
        if (letter.code == code) {
            return &letter;
        }
    }
    return nullptr;
}

// LigatureE, like any unlisted value, yields false; a new returning mark must be added here too.
bool IsReturningMark(unsigned char mark) {
    return mark == DieresisMark || mark == RingMark || mark == StrokeMark ||
           mark == CapitalDieresisMark;
}
