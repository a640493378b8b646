// Where the program looks for its data: --data, the current folder, the data installed
// beside the program, the configured prefix.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/data_folder.h"
#include "tests/scripted_run.h"

namespace {

struct ChoiceCase {
    const char* name;
    bool given;              // --data names the folder "given", which holds nothing
    const char* currentFile; // the board file in the current folder, or nullptr
    const char* besideFile;  // the same beside the program
    const char* configuredFile;
    bool programFolderKnown;
    const char* expected; // "given", "current", "beside" or "configured"
};

class DataFolderChoiceTest : public ::testing::TestWithParam<ChoiceCase> {
  protected:
    void SetUp() override { root = MakeTempFolder(); }
    void TearDown() override { RemoveFolder(root); }

    std::string Place(const char* name, const char* boardFile) {
        const std::string folder = root + "/" + name;
        std::filesystem::create_directories(folder);
        if (boardFile != nullptr) {
            WriteFile(folder + "/" + boardFile, "A\r\n");
        }
        return folder;
    }

    std::string root;
};

TEST_P(DataFolderChoiceTest, TakesTheFirstPlaceHoldingTheBoardFile) {
    const ChoiceCase& c = GetParam();
    DataFolderPlaces places;
    places.given = c.given ? Place("given", nullptr) : "";
    places.current = Place("current", c.currentFile);
    if (c.programFolderKnown) {
        places.besideProgram = {Place("beside", c.besideFile)};
    }
    places.configured = Place("configured", c.configuredFile);
    EXPECT_EQ(ChooseDataFolder(places), root + "/" + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, DataFolderChoiceTest,
    ::testing::Values(
        ChoiceCase{"GivenFolderEvenWithoutData", true, "ALPHA.TXT", "ALPHA.TXT", "ALPHA.TXT", true,
                   "given"},
        ChoiceCase{"CurrentFolderFirst", false, "ALPHA.TXT", "ALPHA.TXT", "ALPHA.TXT", true,
                   "current"},
        ChoiceCase{"CurrentFolderInAnyCase", false, "alpha.txt", "ALPHA.TXT", nullptr, true,
                   "current"},
        ChoiceCase{"BesideTheProgram", false, nullptr, "ALPHA.TXT", "ALPHA.TXT", true, "beside"},
        ChoiceCase{"BesideInAnyCase", false, "ALPHA", "Alpha.Txt", "ALPHA.TXT", true, "beside"},
        ChoiceCase{"ConfiguredPrefix", false, nullptr, nullptr, "ALPHA.TXT", true, "configured"},
        ChoiceCase{"ConfiguredWhenTheProgramsFolderIsUnknown", false, nullptr, "ALPHA.TXT",
                   "ALPHA.TXT", false, "configured"},
        // The missing board file is then reported in the current folder: error 2.
        ChoiceCase{"CurrentFolderWhenNoneHoldsTheData", false, nullptr, "LISTE1.TXT", nullptr, true,
                   "current"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Windows tries two places beside the program: its own folder, then its data subfolder.
TEST_F(DataFolderChoiceTest, EachPlaceBesideTheProgramInItsTurn) {
    DataFolderPlaces places;
    places.current = Place("current", nullptr);
    places.besideProgram = {Place("program", nullptr), Place("program/data", "ALPHA.TXT")};
    places.configured = Place("configured", "ALPHA.TXT");
    EXPECT_EQ(ChooseDataFolder(places), root + "/program/data");
    places.besideProgram[0] = Place("program", "ALPHA.TXT");
    EXPECT_EQ(ChooseDataFolder(places), root + "/program");
}

TEST(ProgramFolderTest, IsThePathBeforeTheLastSlash) {
    EXPECT_EQ(FolderOfProgramPath("/opt/games/bin/levorne"), "/opt/games/bin");
    EXPECT_EQ(FolderOfProgramPath("bin/levorne"), "bin");
    EXPECT_EQ(FolderOfProgramPath("./levorne"), ".");
    EXPECT_EQ(FolderOfProgramPath("/levorne"), "/");
    EXPECT_EQ(FolderOfProgramPath("levorne"), "");
}

TEST(ProgramFolderTest, TheRunningProgramIsFoundWhateverArgv0Says) {
    const std::string folder = RunningProgramFolder("levorne");
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::equivalent(folder, LEVORNE_TEST_PROGRAM_FOLDER));
}

} // namespace
