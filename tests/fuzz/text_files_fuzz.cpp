// The data files' line rules, a word list and ALPHA.TXT with the board drawn from it, on any
// bytes. Each file is read by the game and by a plain reading of the rules here; the two must
// agree. A list without a line is the one designed end: error 100.
#include <vector>

#include "game/game_state.h"
#include "game/letter_board.h"
#include "game/word_lists.h"
#include "platform/files/data_folder.h"
#include "platform/files/text_files.h"
#include "platform/start/random.h"
#include "platform/video/graphics.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A line ends at CR, CR LF or LF; Ctrl-Z or the end ends the file; a line keeps 255 characters.
std::vector<std::string> LinesByTheRules(const std::string& bytes, std::size_t mostLines) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < bytes.size() && bytes[i] != 26 && lines.size() < mostLines) {
        std::string line;
        while (i < bytes.size() && bytes[i] != 13 && bytes[i] != 10 && bytes[i] != 26) {
            if (line.size() < 255) {
                line.push_back(bytes[i]);
            }
            ++i;
        }
        if (i < bytes.size() && bytes[i] == 13) {
            ++i;
            if (i < bytes.size() && bytes[i] == 10) {
                ++i;
            }
        } else if (i < bytes.size() && bytes[i] == 10) {
            ++i;
        }
        lines.push_back(line);
    }
    return lines;
}

void CheckTextFile(const std::string& bytes) {
    TextFile file;
    OpenTextFile(file, "F.TXT");
    std::vector<std::string> lines;
    while (!TextFileAtEnd(file)) {
        lines.push_back(ReadTextLine(file));
    }
    CloseTextFile(file);
    if (lines != LinesByTheRules(bytes, bytes.size() + 1)) {
        RuleBroken("the lines read differ from the line rules");
    }
}

void CheckWordList(const std::string& bytes) {
    const std::vector<std::string> expected = LinesByTheRules(bytes, WordTableSize);
    try {
        LoadWordList(1);
    } catch (const ProgramEnded& end) {
        if (end.exitCode != DiskReadError || !expected.empty()) {
            RuleBroken("a readable list ended the program, or not with error 100");
        }
        return;
    }
    if (LineCount != expected.size()) {
        RuleBroken("the list's line count differs from the line rules");
    }
    for (std::size_t k = 0; k < expected.size(); ++k) {
        if (WordTable[k + 1] != expected[k]) {
            RuleBroken("a list entry differs from its line");
        }
    }
    SeedRandom(static_cast<std::uint32_t>(bytes.size()));
    ChooseWord();
    if (WordCount != LineCount - 1 || SecretWord.size() > 255) {
        RuleBroken("the draw left the table wrong");
    }
    CloseWordList();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceGameOutput();
    SetDataDirectory(ScratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"F.TXT", "LISTE1.TXT", "ALPHA.TXT"}) {
        WriteScratchFile(name, data, size);
    }
    try {
        CheckTextFile(bytes);
        CheckWordList(bytes);
        SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
        ClearDevice();
        DrawLetterBoard(250, 240);
    } catch (const ProgramEnded&) {
        RuleBroken("a regular data file ended the program");
    }
    return 0;
}
