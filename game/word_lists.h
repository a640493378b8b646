#pragma once
// The thirty word lists, LISTE1.TXT to LISTE30.TXT: each game reads one and draws a word.
#include <array>
#include <cstdint>

#include "platform/files/text_files.h"
#include "platform/short_text.h"

constexpr int WordTableSize = 200;

// Entry k (1 to 200) holds line k of the current list; entry 0 is unused.
extern std::array<ShortText, WordTableSize + 1> WordTable;
extern std::uint8_t LineCount;
extern int ListNumber;
// Open for the whole game; the main loop closes it with CloseWordList.
extern TextFile ListFile;

ShortText WordListName(int listNumber);
// Reads every line of list n into WordTable (lines after the 200th are never read). A list
// that cannot be read, or that holds no line at all, is a fatal file error.
void LoadWordList(int listNumber);
// SecretWord := a random entry, which leaves the table; WordCount := the entries left.
void ChooseWord();
void CloseWordList();
