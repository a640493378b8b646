// The word rules, the board's hit cells and where the score stands in its box.
#include <gtest/gtest.h>

#include "game/game_flow.h"
#include "game/game_state.h"
#include "game/letter_board.h"
#include "game/score_text.h"

namespace {

// The code the end button picks: the ESC character.
constexpr int End = 27;

// One call of RevealLetter: the word and mask before it, the picked key, then the mask and the
// number of newly opened positions expected after it.
struct RevealCase {
    const char* secret;
    const char* maskedBefore;
    char key;
    const char* maskedAfter;
    int hits;
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case by its word
// and key, as in "COCO C", rather than by the struct's raw bytes.
void PrintTo(const RevealCase& c, std::ostream* out) {
    *out << c.secret << " " << c.key;
}

class RevealLetterTest : public testing::TestWithParam<RevealCase> {};

// RevealLetter takes no arguments, so all three globals are set first and nothing carries over
// from the case before. The count must come back both as the result and in HitCount.
TEST_P(RevealLetterTest, RevealsOnlyFromTheSecondPosition) {
    const RevealCase& c = GetParam();
    SecretWord = c.secret;
    MaskedWord = c.maskedBefore;
    LastKey = static_cast<std::uint8_t>(c.key);
    EXPECT_EQ(RevealLetter(), c.hits);
    EXPECT_EQ(HitCount, c.hits);
    EXPECT_EQ(MaskedWord, c.maskedAfter);
}

// In COCO, C skips position 1 and opens position 3, hence one hit; in ANANAS, A opens positions 3
// and 5, hence two.
INSTANTIATE_TEST_SUITE_P(
    Words, RevealLetterTest,
    testing::Values(RevealCase{"CHAT", "C---", 'H', "CH--", 1},
                    // The shown first letter is no hit unless it comes again.
                    RevealCase{"CHAT", "C---", 'C', "C---", 0},
                    RevealCase{"COCO", "C---", 'C', "C-C-", 1},
                    RevealCase{"ANANAS", "A-----", 'A', "A-A-A-", 2},
                    // A letter already revealed is not counted again.
                    RevealCase{"ANANAS", "A-A-A-", 'A', "A-A-A-", 0},
                    RevealCase{"A", "A", 'A', "A", 0}, RevealCase{"", "", 'A', "", 0},
                    // Bytes compare exactly: a lower-case letter never matches.
                    RevealCase{"Chat", "C---", 'H', "C---", 0}));

TEST(MaskWordTest, KeepsTheFirstLetterAndHidesTheRest) {
    // The hyphen of CHOU-FLEUR is masked like a letter: C and nine dashes for ten characters.
    const std::pair<const char*, const char*> cases[] = {
        {"CHOU-FLEUR", "C---------"}, {"A", "A"}, {"", ""}, {"AB", "A-"}};
    for (const auto& [secret, masked] : cases) {
        SecretWord = secret;
        EXPECT_EQ(MaskWord(), masked) << secret;
        EXPECT_EQ(SecretWord, secret);
    }
}

TEST(HitTestBoardTest, SharedBordersGoToTheCellTestedLater) {
    struct Point {
        int x, y;
        int code; // 0: no cell
    };
    // Cells are 30 pixels wide and include both edges, so x = 280 belongs to A and B, and B wins.
    // At 280, 270 four cells meet and H wins.
    const Point points[] = {
        {280, 250, 'B'}, {280, 270, 'H'}, {340, 360, End}, {431, 240, 0},   {249, 240, 0},
        {430, 240, 'F'}, {250, 240, 'A'}, {265, 255, 'A'}, {430, 350, 'X'}, {250, 390, 'Y'},
        {310, 360, End}, {310, 390, End}, {341, 361, 0},   {430, 390, 0},   {385, 375, 0},
        {340, 391, 0},   {250, 239, 0},   {295, 375, 'Z'}, {325, 375, End}, {0, 0, 0},
    };
    // The 0 passed as the current code is what a miss hands back, so 0 in the table means that no
    // cell was hit.
    for (const Point& p : points) {
        EXPECT_EQ(HitTestBoard(static_cast<std::uint16_t>(p.x), static_cast<std::uint16_t>(p.y), 0),
                  p.code)
            << p.x << ", " << p.y;
    }
}

TEST(HitTestBoardTest, APressOutsideEveryCellKeepsThePickedCode) {
    EXPECT_EQ(HitTestBoard(600, 100, 'Q'), 'Q');
    EXPECT_EQ(HitTestBoard(600, 100, End), End);
}

TEST(ScoreTextXTest, FollowsTheNumberOfCharacters) {
    // The minus sign counts as a character: -10 stands at 578 like 100. Five characters or more,
    // such as 10000 or -1000, give -1.
    const std::pair<int, int> cases[] = {
        {0, 589},    {5, 589},    {9, 589},    {10, 582},   {99, 582},   {100, 578},   {999, 578},
        {1000, 572}, {9999, 572}, {10000, -1}, {32767, -1}, {-1, 582},   {-2, 582},    {-9, 582},
        {-10, 578},  {-99, 578},  {-100, 572}, {-999, 572}, {-1000, -1}, {-32768, -1},
    };
    for (const auto& [score, x] : cases) {
        EXPECT_EQ(ScoreTextX(score), x) << score;
    }
}

} // namespace
