#pragma once
// The accented letters both font families compose from a base glyph and a mark, in code
// page 850. Where each family puts the mark stays with its renderer.

constexpr unsigned char DieresisMark = 0xF9;
constexpr unsigned char RingMark = 0xF8;
constexpr unsigned char StrokeMark = 0xDD;
// The dieresis over a capital, which stands higher.
constexpr unsigned char CapitalDieresisMark = 0xFA;
constexpr unsigned char LigatureE = 0xBD;

struct AccentedLetter {
    unsigned char code;
    unsigned char mark;
    // The run-length faces compose only the small letters; the shaded faces all of them.
    bool inRunFaces;
};

// The accented letter of code, or nullptr for any other code.
const AccentedLetter* FindAccentedLetter(unsigned char code);
// A returning mark sits over its base letter and gives back the pen the letter had reached;
// the ligature e of æ is no such mark, it takes room of its own.
bool IsReturningMark(unsigned char mark);
