// Reading a list and drawing its word.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/game_state.h"
#include "game/word_lists.h"
#include "platform/start/random.h"
#include "tests/data_folder_fixture.h"
#include "tests/scripted_run.h"
#include "tests/system_helpers.h"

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

TEST_F(WordListTest, WhatFollowsThe200thLineIsNeverRead) {
    std::string list;
    for (int i = 1; i <= 200; ++i) {
        list += "MOT" + std::to_string(i) + "\r\n";
    }
    // Then a hole of 256 MiB of zeros, which costs little or no disk.
    const std::string path = folder + "/LISTE3.TXT";
    WriteFile(path, list);
    std::filesystem::resize_file(path, std::uintmax_t{256} << 20);
    const long before = PeakMemoryKiB();
    LoadWordList(3);
    EXPECT_LT(PeakMemoryKiB() - before, 16 * 1024);
    EXPECT_EQ(LineCount, 200);
    EXPECT_EQ(WordTable[200], "MOT200");
    CloseWordList();
}

TEST_F(WordListTest, TheDrawnWordLeavesTheTableAndTheLastTakesItsPlace) {
    WriteFile(folder + "/LISTE1.TXT", "UN\r\nDEUX\r\nTROIS\r\nQUATRE\r\n");
    const std::vector<std::string> lines = {"UN", "DEUX", "TROIS", "QUATRE"};
    std::set<std::string> drawn;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        SeedRandom(seed);
        LoadWordList(1);
        ChooseWord();
        EXPECT_EQ(WordCount, 3);
        drawn.insert(SecretWord);
        // The three entries left hold the other lines: each in its place, but the last line
        // in the drawn one's.
        for (int k = 1; k <= 3; ++k) {
            const std::string& line = lines[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(WordTable[k], line == SecretWord ? "QUATRE" : line) << "seed " << seed;
        }
        CloseWordList();
    }
    // Every line was drawn, the last one too, and nothing else.
    EXPECT_EQ(drawn, std::set<std::string>(lines.begin(), lines.end()));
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
