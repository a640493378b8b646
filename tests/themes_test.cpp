// The window's title during a game: "Le Vorne - " and the list's theme from THEMES.TXT, or
// "Le Vorne" alone whenever the file has nothing to say for the list.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/themes.h"
#include "platform/files/data_folder.h"
#include "tests/data_folder_fixture.h"
#include "tests/system_helpers.h"

namespace {

struct ThemeCase {
    const char* name;
    const char* file; // nullptr: no THEMES.TXT at all
    int list;
    const char* title;
};

void PrintTo(const ThemeCase& c, std::ostream* out) {
    *out << c.name;
}

class ThemeTitleTest : public DataFolderTest, public testing::WithParamInterface<ThemeCase> {};

TEST_P(ThemeTitleTest, NamesTheListsTheme) {
    const ThemeCase& c = GetParam();
    if (c.file != nullptr) {
        WriteFile(folder + "/THEMES.TXT", c.file);
    }
    LoadThemes();
    EXPECT_EQ(TitleForList(c.list), c.title);
}

const std::string Seven = "Animaux\r\nOiseaux\r\nPoissons\r\nFruits\r\nL\xC3\xA9gumes\r\n"
                          "Fleurs\r\nM\xC3\xA9tiers\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, ThemeTitleTest,
    testing::Values(ThemeCase{"TheListsLine", Seven.c_str(), 7, "Le Vorne - M\xC3\xA9tiers"},
                    ThemeCase{"TheFirstLine", Seven.c_str(), 1, "Le Vorne - Animaux"},
                    ThemeCase{"ALineTheFileHasNot", Seven.c_str(), 8, "Le Vorne"},
                    ThemeCase{"NoFile", nullptr, 7, "Le Vorne"},
                    ThemeCase{"AnEmptyLine", "Animaux\r\n\r\nPoissons\r\n", 2, "Le Vorne"},
                    ThemeCase{"LoneLineFeeds", "Animaux\nOiseaux\nPoissons", 3,
                              "Le Vorne - Poissons"},
                    ThemeCase{"AByteOrderMark", "\xEF\xBB\xBFTHEME\r\n", 1, "Le Vorne - THEME"}),
    [](const testing::TestParamInfo<ThemeCase>& info) { return info.param.name; });

TEST_F(ThemeTitleTest, AnOverlongLineIsCutAndTheNextLinesStillCount) {
    WriteFile(folder + "/THEMES.TXT", std::string(1000, 'x') + "\r\nOiseaux\r\n");
    LoadThemes();
    EXPECT_EQ(TitleForList(1), "Le Vorne - " + std::string(255, 'x'));
    EXPECT_EQ(TitleForList(2), "Le Vorne - Oiseaux");
    // Long lines take the file far past what its thirty themes need: the last still counts.
    std::string longLines;
    for (int line = 1; line < 30; ++line) {
        longLines += std::string(10000, 'z') + "\r\n";
    }
    WriteFile(folder + "/THEMES.TXT", longLines + "Oiseaux\r\n");
    LoadThemes();
    EXPECT_EQ(TitleForList(29), "Le Vorne - " + std::string(255, 'z'));
    EXPECT_EQ(TitleForList(30), "Le Vorne - Oiseaux");
    // A file without line ends is one line: cut, it is the first theme.
    WriteFile(folder + "/THEMES.TXT", std::string(50 << 20, 'y'));
    LoadThemes();
    EXPECT_EQ(TitleForList(1), "Le Vorne - " + std::string(255, 'y'));
    EXPECT_EQ(TitleForList(2), "Le Vorne");
}

TEST_F(ThemeTitleTest, AFolderAPipeOrADeviceIsNoThemesFile) {
    for (const std::string& kind : SpecialFileKinds) {
        // Nobody writes into the pipe: reading it must neither hang nor give a title.
        SpecialFile special = MakeSpecialFile(kind, folder, "THEMES.TXT");
        if (special.name != "THEMES.TXT") {
            continue; // Windows's devices have names of their own
        }
        SetDataDirectory(special.folder);
        LoadThemes();
        EXPECT_EQ(TitleForList(1), "Le Vorne") << kind;
        CloseSpecialFile(special);
        SetDataDirectory(folder);
    }
}

} // namespace
