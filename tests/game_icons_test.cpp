// The committed icons are what their tool draws from the committed pictures.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/scripted_run.h"
#include "tools/game_icons.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // empty when the file cannot be read
};

Picture ReadRgba(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return picture;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return picture;
    }
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba = std::move(pixels);
    return picture;
}

class GameIconTest : public ::testing::TestWithParam<int> {
  protected:
    static void SetUpTestSuite() {
        Fresh = MakeTempFolder();
        const std::string command =
            std::string("'") + MAKE_ICONS + "' '" + LEVORNE_SOURCE_DIR + "/data' '" + Fresh + "'";
        ToolStatus = std::system(command.c_str());
    }
    static void TearDownTestSuite() { RemoveFolder(Fresh); }

    static std::string Fresh;
    static int ToolStatus;
};
std::string GameIconTest::Fresh;
int GameIconTest::ToolStatus = -1;

TEST_P(GameIconTest, CommittedIconIsWhatTheToolDraws) {
    ASSERT_EQ(ToolStatus, 0);
    const int size = GetParam();
    const Picture committed =
        ReadRgba(std::string(LEVORNE_SOURCE_DIR) + "/packaging/icons/" + GameIconFileName(size));
    const Picture fresh = ReadRgba(Fresh + "/" + GameIconFileName(size));
    ASSERT_FALSE(committed.rgba.empty()) << "rewrite them with: cmake --build build --target icons";
    ASSERT_FALSE(fresh.rgba.empty());
    EXPECT_EQ(committed.width, size);
    EXPECT_EQ(committed.height, size);
    EXPECT_TRUE(committed.rgba == fresh.rgba)
        << GameIconFileName(size)
        << " differs; rewrite it with: cmake --build build --target icons";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameIconTest, ::testing::ValuesIn(GameIconSizes),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Size" + std::to_string(info.param);
                         });

} // namespace
