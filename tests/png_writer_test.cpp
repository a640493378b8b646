// A picture libpng will not make (a tool asking for one of no width or no height): one reason
// in the error, no picture, the file that was there before kept, and nothing left beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/video/png_writer.h"
#include "tests/scripted_run.h"

namespace {

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(PngWriterTest, APictureLibpngRefusesIsNoPictureAndKeepsTheFileBefore) {
    const struct {
        int width;
        int height;
    } cases[] = {{0, 4}, {4, 0}, {0, 0}};
    const std::vector<std::uint8_t> pixels(16, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::string folder = MakeTempFolder();
        const std::string path = folder + "/picture.png";
        WriteFile(path, "the picture before");
        std::string error;
        EXPECT_FALSE(WriteIndexedPng(path, c.width, c.height, pixels.data(), error));
        EXPECT_EQ(error, "cannot make the picture: Invalid IHDR data");
        EXPECT_EQ(ReadText(path), "the picture before");
        EXPECT_EQ(Names(folder), std::vector<std::string>{"picture.png"});
        // The same picture with both sides is made, over the one before.
        EXPECT_TRUE(WriteIndexedPng(path, 4, 4, pixels.data(), error)) << error;
        EXPECT_EQ(ReadText(path).rfind("\x89PNG", 0), 0u);
        RemoveFolder(folder);
    }
}

} // namespace
