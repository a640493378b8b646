#include "game/word_lists.h"

#include "game/game_state.h"
#include "platform/start/random.h"

std::array<ShortText, WordTableSize + 1> WordTable;
std::uint8_t LineCount = 0;
int ListNumber = 0;
TextFile ListFile;

ShortText WordListName(int listNumber) {
    return "LISTE" + std::to_string(listNumber) + ".TXT";
}

void LoadWordList(int listNumber) {
    OpenTextFile(ListFile, WordListName(listNumber));
    LineCount = 0;
    // The table has room for 200 lines; the rest of a longer list is never read.
    while (LineCount < WordTableSize && !TextFileAtEnd(ListFile)) {
        ++LineCount;
        WordTable[LineCount] = ReadTextLine(ListFile);
    }
    // An empty list has no word to draw.
    if (LineCount == 0) {
        FatalFileError(DiskReadError, ListFile.name);
    }
}

void ChooseWord() {
    WordCount = LineCount;
    const int k = Random(WordCount) + 1;
    SecretWord = WordTable[k];
    WordTable[k] = WordTable[WordCount];
    WordCount = static_cast<std::uint8_t>(WordCount - 1);
}

void CloseWordList() {
    CloseTextFile(ListFile);
}
