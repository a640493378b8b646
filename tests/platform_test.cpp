// The generator's draws and the mouse driver's press counting.
#include <gtest/gtest.h>

#include <array>

#include "game/letter_board.h"
#include "platform/input/keys.h"
#include "platform/input/mouse.h"
#include "platform/input/press_latch.h"
#include "platform/system/random.h"

namespace {

TEST(RandomTest, MapsTheStandardGeneratorsRawOutputItself) {
    // 3499211612 is the first output of the standard's mt19937 with its default seed;
    // for a power of two the draw is its low bits, with nothing rejected.
    SeedRandom(5489);
    EXPECT_EQ(Random(1 << 30), static_cast<int>(3499211612u % (1u << 30)));
}

TEST(RandomTest, ASeedRepeatsItsDrawsAndDrawsStayInRange) {
    SeedRandom(99);
    std::array<int, 50> first{};
    for (int& draw : first) {
        draw = Random(30);
        EXPECT_GE(draw, 0);
        EXPECT_LT(draw, 30);
    }
    SeedRandom(99);
    for (const int draw : first) {
        EXPECT_EQ(Random(30), draw);
    }
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(Random(-3), 0);
}

TEST(RandomTest, EveryValueIsEquallyLikely) {
    SeedRandom(1);
    // Three values over 2^32 raw draws would favour 0 without the rejection.
    std::array<int, 3> counts{};
    constexpr int draws = 300000;
    for (int i = 0; i < draws; ++i) {
        ++counts[static_cast<std::size_t>(Random(3))];
    }
    for (const int count : counts) {
        EXPECT_NEAR(count, draws / 3, 1500);
    }
}

TEST(PressLatchTest, CountsPressesAndKeepsTheLastPosition) {
    LatchPress(265, 255);
    LatchPress(700, -20); // a click in the letterbox lands on the screen's edge
    ASSERT_TRUE(PressPending());
    std::uint16_t count = 0, x = 0, y = 0;
    PollLeftPress(count, x, y);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(PressPending());
}

TEST(PressLatchTest, TheBoardsKeysPressTheirButtons) {
    BindBoardKeys();
    const std::pair<int, int> keys[] = {{'A', 'A'}, {'F', 'F'}, {'Z', 'Z'}, {27, 27}};
    for (const auto& [key, code] : keys) {
        PressGameKey(key);
        std::uint16_t count = 0, x = 0, y = 0;
        PollLeftPress(count, x, y);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(HitTestBoard(x, y, 0), code);
    }
    PressGameKey('1');
    EXPECT_FALSE(PressPending());
}

} // namespace
