// The line rules of the data files, as the word lists and ALPHA.TXT are read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/files/data_folder.h"
#include "platform/files/text_files.h"
#include "tests/scripted_run.h"
#include "tests/system_helpers.h"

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
        return LinesOfF();
    }

    static std::vector<std::string> LinesOfF() {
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

TEST_F(TextFileTest, AFileUsedAfterItsCloseIsError103FileNotOpen) {
    WriteFile(folder + "/F.TXT", "CHAT\r\n");
    const std::function<void(TextFile&)> uses[] = {
        [](TextFile& file) { TextFileAtEnd(file); },
        [](TextFile& file) { ReadTextLine(file); },
        [](TextFile& file) { ReadFirstCharOfLine(file); },
        [](TextFile& file) { CloseTextFile(file); },
    };
    for (const auto& use : uses) {
        EXPECT_EXIT(
            {
                // The report goes to standard output; the death test reads standard error.
                SendOutputToErrorStream();
                TextFile file;
                OpenTextFile(file, "F.TXT");
                CloseTextFile(file);
                use(file);
            },
            testing::ExitedWithCode(103), "Runtime error 103: file not open: F.TXT");
    }
}

// A file of size bytes that costs little or no disk: a hole of zeros, with tail written at
// its end.
void WriteSparseFile(const std::string& path, std::uintmax_t size, const std::string& tail) {
    WriteFile(path, "");
    std::filesystem::resize_file(path, size - tail.size());
    std::ofstream(path, std::ios::binary | std::ios::app) << tail;
}

TEST_F(TextFileTest, AHugeLineCostsNoMoreMemoryThanItsFirst255Characters) {
    constexpr std::uintmax_t LineBytes = std::uintmax_t{64} << 20;
    WriteSparseFile(folder + "/F.TXT", LineBytes + 6, "\r\nCHAT");
    const long before = PeakMemoryKiB();
    const std::vector<std::string> lines = LinesOfF();
    EXPECT_LT(PeakMemoryKiB() - before, 16 * 1024);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(255, '\0'));
    EXPECT_EQ(lines[1], "CHAT");
}

// Anything but a regular file is refused at the open, as access denied: a FIFO would wait
// for a writer with the window frozen, a device never ends.
class NotARegularFileTest : public TextFileTest, public testing::WithParamInterface<std::string> {};

TEST_P(NotARegularFileTest, IsRefusedAsAccessDenied) {
    SpecialFile special = MakeSpecialFile(GetParam(), folder, "F.TXT");
    SetDataDirectory(special.folder);
    EXPECT_EXIT(
        {
            // The report goes to standard output; the death test reads standard error.
            SendOutputToErrorStream();
            EndThisProcessAfter(10); // a hang fails instead of stopping the suite
            TextFile file;
            OpenTextFile(file, special.name);
            while (!TextFileAtEnd(file)) {
                ReadTextLine(file);
            }
        },
        testing::ExitedWithCode(5), "Runtime error 5: file access denied: " + special.name);
    CloseSpecialFile(special);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotARegularFileTest, testing::ValuesIn(SpecialFileKinds),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
