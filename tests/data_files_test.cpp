// The shipped word lists and board labels: every word must be guessable on the board, and
// every file must be a clean DOS text file so that no empty or stray entry can be drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int ListCount = 30;
constexpr std::size_t FewestWords = 100;
constexpr std::size_t MostWords = 200; // the size of the game's word table

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Splits text in which every line, the last one too, ends in CR LF. False with the reason
// for a lone CR or LF, a last line without its end, or an empty line.
bool SplitDosLines(const std::string& bytes, std::vector<std::string>& lines,
                   std::string& problem) {
    lines.clear();
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n') {
            problem = "LF without CR after line " + std::to_string(lines.size());
            return false;
        }
        if (c != '\r') {
            line += c;
            continue;
        }
        if (i + 1 == bytes.size() || bytes[i + 1] != '\n') {
            problem = "CR without LF after line " + std::to_string(lines.size());
            return false;
        }
        ++i;
        if (line.empty()) {
            problem = "empty line " + std::to_string(lines.size() + 1);
            return false;
        }
        lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) {
        problem = "last line \"" + line + "\" has no CR LF";
        return false;
    }
    return true;
}

// The board offers only the capitals, and the first letter is shown from the start, so a
// hyphen is fine from the second place on; four letters make a game worth playing.
bool IsGuessableWord(const std::string& word) {
    if (word.size() < 4 || word[0] < 'A' || word[0] > 'Z') {
        return false;
    }
    for (const char c : word) {
        if ((c < 'A' || c > 'Z') && c != '-') {
            return false;
        }
    }
    return true;
}

std::string DataPath(const std::string& name) {
    return std::string(LEVORNE_DATA_DIR) + "/" + name;
}

struct LinesCase {
    const char* label;
    const char* bytes;
    bool accepted;
};

const LinesCase LinesCases[] = {
    {"two words", "CHAT\r\nCHIEN\r\n", true},
    {"lone LF", "CHAT\nCHIEN\r\n", false},
    {"lone CR", "CHAT\rCHIEN\r\n", false},
    {"CR at the very end", "CHAT\r\nCHIEN\r", false},
    {"no line end at the end", "CHAT\r\nCHIEN", false},
    {"trailing empty line", "CHAT\r\nCHIEN\r\n\r\n", false},
    {"empty line inside", "CHAT\r\n\r\nCHIEN\r\n", false},
    {"LF before CR", "CHAT\n\rCHIEN\r\n", false},
};

TEST(DosLinesTest, AcceptsOnlyCrLfEndedNonEmptyLines) {
    for (const LinesCase& c : LinesCases) {
        std::vector<std::string> lines;
        std::string problem;
        EXPECT_EQ(SplitDosLines(c.bytes, lines, problem), c.accepted) << c.label << ": " << problem;
    }
    std::vector<std::string> lines;
    std::string problem;
    ASSERT_TRUE(SplitDosLines("CHAT\r\nCHIEN\r\n", lines, problem));
    EXPECT_EQ(lines, (std::vector<std::string>{"CHAT", "CHIEN"}));
}

TEST(GuessableWordTest, CapitalsAndInnerHyphensOfFourOrMore) {
    const struct {
        const char* word;
        bool guessable;
    } cases[] = {
        {"CHOU-FLEUR", true},
        {"LOUP", true},
        {"ARC-EN-CIEL", true},
        {"AIL", false},
        {"-CHAT", false},
        {"Chat", false},
        {"CHAT ", false},
        {" CHAT", false},
        {"\xC9"
         "COLE",
         false},
        {"COEUR\x1A", false},
        {"L'ANE", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsGuessableWord(c.word), c.guessable) << c.word;
    }
}

class WordListTest : public testing::TestWithParam<int> {};

TEST_P(WordListTest, IsAPlayableList) {
    const std::string name = "LISTE" + std::to_string(GetParam()) + ".TXT";
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(DataPath(name), bytes)) << name << " is missing";
    std::vector<std::string> lines;
    std::string problem;
    ASSERT_TRUE(SplitDosLines(bytes, lines, problem)) << name << ": " << problem;
    // A list of one line would end the game after its first round.
    EXPECT_GT(lines.size(), 1u) << name;
    EXPECT_GE(lines.size(), FewestWords) << name;
    EXPECT_LE(lines.size(), MostWords) << name;
    std::set<std::string> seen;
    for (const std::string& word : lines) {
        EXPECT_TRUE(IsGuessableWord(word)) << name << ": \"" << word << "\"";
        EXPECT_TRUE(seen.insert(word).second) << name << ": " << word << " twice";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryList, WordListTest, testing::Range(1, ListCount + 1));

TEST(AlphaFileTest, HoldsTheAlphabetOneCapitalPerLine) {
    std::string expected;
    for (char c = 'A'; c <= 'Z'; ++c) {
        expected += c;
        expected += "\r\n";
    }
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(DataPath("ALPHA.TXT"), bytes)) << "ALPHA.TXT is missing";
    EXPECT_EQ(bytes, expected);
}

} // namespace

namespace {

// Every byte sequence is a whole UTF-8 character, without a byte-order mark.
bool IsPlainUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return text.rfind("\xEF\xBB\xBF", 0) != 0;
}

TEST(ThemesFileTest, NamesEveryListInUtf8) {
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(DataPath("THEMES.TXT"), bytes)) << "THEMES.TXT is missing";
    std::vector<std::string> themes;
    std::string problem;
    ASSERT_TRUE(SplitDosLines(bytes, themes, problem)) << problem;
    EXPECT_EQ(themes.size(), static_cast<std::size_t>(ListCount));
    EXPECT_TRUE(IsPlainUtf8(bytes));
    EXPECT_EQ(std::set<std::string>(themes.begin(), themes.end()).size(), themes.size())
        << "two lists share a theme";
}

} // namespace
