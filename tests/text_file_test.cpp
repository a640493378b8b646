// The line rules of the data files, as the word lists and ALPHA.TXT are read.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/scripted_run.h"

namespace {

class TextFileTest : public testing::Test {
  protected:
    void SetUp() override {
        folder = MakeTempFolder();
        SetDataDirectory(folder);
    }
    void TearDown() override { RemoveFolder(folder); }

    std::vector<std::string> Lines(const std::string& bytes) {
        WriteFile(folder + "/F.TXT", bytes);
        TextFile file;
        OpenTextFile(file, "F.TXT");
        std::vector<std::string> lines;
        while (!TextFileAtEnd(file)) {
            lines.push_back(ReadTextLine(file));
        }
        CloseTextFile(file);
        return lines;
    }

    std::string folder;
};

TEST_F(TextFileTest, LinesEndAtCrCrLfOrALoneLf) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"CHAT\r\nCHIEN\r\n", {"CHAT", "CHIEN"}},
        {"CHAT\rCHIEN", {"CHAT", "CHIEN"}},
        {"CHAT\nCHIEN\n", {"CHAT", "CHIEN"}},
        {"CHAT\r\n\r\nCHIEN", {"CHAT", "", "CHIEN"}},
        {"CHAT\r\n\r\n", {"CHAT", ""}},
        {"CHAT\n\rCHIEN", {"CHAT", "", "CHIEN"}},
        {" CHAT \r\n", {" CHAT "}},
        {"CHAT\r\n\x1a"
         "CHIEN\r\n",
         {"CHAT"}},
        {"CH\x1a"
         "AT\r\n",
         {"CH"}},
        {"", {}},
        {"\x1a", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
    }
}

TEST_F(TextFileTest, ALongLineKeepsItsFirst255Characters) {
    const std::vector<std::string> lines = Lines(std::string(300, 'A') + "\r\nCHAT\r\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(255, 'A'));
    EXPECT_EQ(lines[1], "CHAT");
}

TEST_F(TextFileTest, AFirstCharacterReadSkipsTheRestOfTheLine) {
    WriteFile(folder + "/F.TXT", "ABC\r\n\r\nZ\nY\x1a"
                                 "X\r\n");
    TextFile file;
    OpenTextFile(file, "F.TXT");
    std::vector<int> firsts;
    while (!TextFileAtEnd(file)) {
        firsts.push_back(ReadFirstCharOfLine(file));
    }
    CloseTextFile(file);
    // An empty line gives CR, as a DOS character read at a line's end does.
    EXPECT_EQ(firsts, (std::vector<int>{'A', 13, 'Z', 'Y'}));
}

} // namespace
