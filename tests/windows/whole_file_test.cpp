// Windows's files written whole: a shot takes its name only once every byte is written,
// replaces the one before in place and leaves nothing else behind; a read-only file is
// refused and kept; NUL, which is no file, is written straight into, and a name Windows takes
// for a device (aux.png) is refused with its reason; a relative name past 260 characters once
// joined to the current folder is written.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>

#include "platform/video/png_writer.h"
#include "tests/scripted_run.h"

namespace {

namespace fs = std::filesystem;

class WholeFileTest : public testing::Test {
  protected:
    void SetUp() override { folder = MakeTempFolder(); }
    void TearDown() override { RemoveFolder(folder); }

    bool Shoot(const std::string& path, std::string& error) {
        return WriteIndexedPng(path, 640, 480, pixels.data(), error);
    }

    // The names in the folder, in UTF-8.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::u8string name = entry.path().filename().u8string();
            names.emplace_back(name.begin(), name.end());
        }
        return names;
    }

    std::string folder;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(640 * 480, 4);
};

TEST_F(WholeFileTest, AShotReplacesTheOneBeforeAndLeavesNothingElse) {
    const std::string shot = folder + "/board.png";
    WriteFile(shot, "the shot before");
    std::string error;
    ASSERT_TRUE(Shoot(shot, error)) << error;
    EXPECT_EQ(ReadShot(shot), pixels);
    EXPECT_EQ(Names(), std::vector<std::string>{"board.png"});
}

// The name is the player's, in UTF-8, and Windows's file is named so, in UTF-16.
TEST_F(WholeFileTest, AShotTakesItsNameInUtf8) {
    const std::string name = "écran de Zoé.png";
    std::string error;
    ASSERT_TRUE(Shoot(folder + "/" + name, error)) << error;
    EXPECT_EQ(Names(), std::vector<std::string>{name});
    const std::u8string wide(name.begin(), name.end());
    EXPECT_GT(fs::file_size(fs::path(folder) / fs::path(wide)), 0u);
}

TEST_F(WholeFileTest, AReadOnlyFileIsRefusedAndKept) {
    const std::string shot = folder + "/locked.png";
    WriteFile(shot, "the shot before");
    fs::permissions(shot, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    std::string error;
    EXPECT_FALSE(Shoot(shot, error));
    EXPECT_EQ(error, "Permission denied");
    EXPECT_EQ(ReadText(shot), "the shot before");
    EXPECT_EQ(Names(), std::vector<std::string>{"locked.png"});
}

TEST_F(WholeFileTest, AFolderIsRefusedAndNulIsWrittenStraight) {
    std::string error;
    EXPECT_FALSE(Shoot(folder, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Shoot("NUL", error)) << error;
    EXPECT_TRUE(Names().empty());
}

// Windows sends what is written to aux.png to the device AUX, whatever the extension, and
// makes no file: each name is refused before anything is opened.
TEST_F(WholeFileTest, ANameWindowsTakesForADeviceIsRefusedWithItsReason) {
    const struct {
        const char* name;
        const char* device;
    } names[] = {{"aux.png", "AUX"},
                 {"nul.txt", "NUL"},
                 {"Com1.png", "COM1"},
                 {"lpt9.tar.gz", "LPT9"},
                 {"con .png", "CON"},
                 {"CONOUT$.png", "CONOUT$"},
                 {"com\xC2\xB9.png", "COM\xC2\xB9"}};
    for (const auto& c : names) {
        std::string error;
        EXPECT_FALSE(Shoot(folder + "/" + c.name, error)) << c.name;
        EXPECT_EQ(error, std::string("Windows takes the name ") + c.device +
                             " for its device of that name, whatever follows the dot; choose "
                             "another name")
            << c.name;
    }
    EXPECT_TRUE(Names().empty());
    // Names that only begin like a device's are files.
    for (const char* name : {"auxiliaire.png", "nul-part.txt", "com10.png", "console.png"}) {
        std::string error;
        EXPECT_TRUE(Shoot(folder + "/" + name, error)) << name << ": " << error;
    }
    EXPECT_EQ(Names().size(), 4u);
}

// A short relative name in a deep current folder: the full path is what passes 260
// characters, and what the prefix is given.
TEST_F(WholeFileTest, ARelativeNamePastMaxPathOnceJoinedToTheCurrentFolderIsWritten) {
    std::string deep = folder;
    while (deep.size() < 200) {
        deep += "/dossier-des-images";
    }
    fs::create_directories(deep);
    wchar_t before[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, before);
    ASSERT_TRUE(SetCurrentDirectoryW(fs::path(deep).wstring().c_str())) << deep;
    const std::string name = "ecran-de-la-partie-gagnee-avec-un-nom-assez-long-pour-passer-la-"
                             "limite-des-chemins.png";
    std::string error;
    const bool shot = Shoot(name, error);
    SetCurrentDirectoryW(before);
    ASSERT_GT(deep.size() + 1 + name.size(), static_cast<std::size_t>(MAX_PATH));
    EXPECT_TRUE(shot) << error;
    EXPECT_EQ(ReadShot(deep + "/" + name), pixels);
}

} // namespace
