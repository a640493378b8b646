// The generator's draws and the mouse driver's press counting.
#include <gtest/gtest.h>

#include <array>

#include "game/letter_board.h"
#include "platform/input/keys.h"
#include "platform/input/mouse.h"
#include "platform/input/press_latch.h"
#include "platform/start/random.h"
#include "platform/video/code_page_850.h"
#include "tests/system_helpers.h"

namespace {

TEST(RandomTest, MapsTheStandardGeneratorsRawOutputItself) {
    // 3499211612 is the first output of the standard's mt19937 with its default seed;
    // for a power of two the draw is its low bits, with nothing rejected.
    SeedRandom(5489);
    EXPECT_EQ(Random(1 << 30), static_cast<int>(3499211612u % (1u << 30)));
}

TEST(RandomTest, ADrawBelowTheLastWholeRoundOfTheRangeIsDrawnAgain) {
    // The standard's mt19937 from its default seed gives, by its published recurrence,
    // 3499211612, 581869302, 3890346734, 3586334585, 545404204, 4161255391, 3922919429,
    // 949333985, 2715962298, 1323567403, ... For a range of 2^30 + 1, 2^32 holds three whole
    // rounds and 2^30 - 3 values more: raw draws below 2^30 - 3 would make the low values
    // likelier and are rejected (the 2nd, 5th and 8th); the others give their remainder.
    SeedRandom(5489);
    const int range = (1 << 30) + 1;
    for (const int draw :
         {277986137, 669121259, 365109110, 940029916, 701693954, 568478648, 249825578}) {
        EXPECT_EQ(Random(range), draw);
    }
    // For the 30 lists, 2^32 mod 30 is 16: none of these is rejected.
    SeedRandom(5489);
    for (const int draw : {2, 12, 14, 5, 4, 1, 29, 5}) {
        EXPECT_EQ(Random(30), draw);
    }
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

// The table of code page 850 against the system's own converter, byte by byte.
TEST(CodePage850Test, EveryByteIsTheCharacterTheSystemSays) {
    for (int code = 0; code < 256; ++code) {
        std::string utf8;
        ASSERT_TRUE(SystemUtf8FromCodePage850(static_cast<char>(code), utf8)) << "byte " << code;
        EXPECT_EQ(Utf8FromCodePage850(ShortText(1, static_cast<char>(code))), utf8)
            << "byte " << code;
    }
    EXPECT_EQ(Utf8FromCodePage850("CAF\x90 \x82t\x82"), "CAF\xC3\x89 \xC3\xA9t\xC3\xA9");
}

} // namespace
