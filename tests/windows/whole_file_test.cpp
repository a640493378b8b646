// Windows's files written whole: a shot takes its name only once every byte is written,
// replaces the one before in place and leaves nothing else behind; a read-only file is
// refused and kept; NUL, which is no file, is written straight into.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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

} // namespace
