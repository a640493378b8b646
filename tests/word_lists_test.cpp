// Reading a list and drawing its word.
#include <gtest/gtest.h>

#include <set>

#include "game/game_state.h"
#include "game/word_lists.h"
#include "platform/random.h"
#include "tests/data_folder_fixture.h"
#include "tests/scripted_run.h"

namespace {

using WordListTest = DataFolderTest;

TEST_F(WordListTest, ListNamesHaveNoLeadingZeros) {
    EXPECT_EQ(WordListName(1), "LISTE1.TXT");
    EXPECT_EQ(WordListName(30), "LISTE30.TXT");
}

TEST_F(WordListTest, LinesAfterThe200thAreIgnored) {
    std::string list;
    for (int i = 1; i <= 250; ++i) {
        list += "MOT" + std::to_string(i) + "\r\n";
    }
    WriteFile(folder + "/LISTE3.TXT", list);
    LoadWordList(3);
    EXPECT_EQ(LineCount, 200);
    EXPECT_EQ(WordTable[200], "MOT200");
    CloseWordList();
}

TEST_F(WordListTest, TheDrawnWordLeavesTheTableAndTheLastTakesItsPlace) {
    WriteFile(folder + "/LISTE1.TXT", "UN\r\nDEUX\r\nTROIS\r\nQUATRE\r\n");
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        LoadWordList(1);
        SeedRandom(seed);
        const int k = Random(4) + 1;
        SeedRandom(seed);
        ChooseWord();
        EXPECT_EQ(WordCount, 3);
        const char* words[] = {"", "UN", "DEUX", "TROIS", "QUATRE"};
        EXPECT_EQ(SecretWord, words[k]);
        EXPECT_EQ(WordTable[k], "QUATRE");
        CloseWordList();
    }
}

TEST_F(WordListTest, EveryLineCanBeDrawn) {
    WriteFile(folder + "/LISTE1.TXT", "UN\r\nDEUX\r\nTROIS\r\n");
    SeedRandom(3);
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) {
        LoadWordList(1);
        ChooseWord();
        drawn.insert(SecretWord);
        CloseWordList();
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"UN", "DEUX", "TROIS"}));
}

} // namespace
