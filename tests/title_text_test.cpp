// The cleaning of a theme for the window's title and the screen's text: UTF-8 kept whole, each
// piece that is no UTF-8 one "?", the control characters left out.
#include <gtest/gtest.h>

#include <string>

#include "platform/video/title_text.h"

namespace {

// One row of the table: the raw bytes given to TitleText and the exact text expected back, with
// why naming the row in a failure message.
struct TitleCase {
    const char* why;
    // Built from a plain literal, so the text would end at a NUL byte; a row with one inside needs
    // an explicit length.
    std::string bytes;
    std::string title;
};

// Literals are split where a hex digit follows, since \x takes every hex digit after it: "\x80b"
// would be one escape. The number of marks follows what could still begin a character: E2 82 cut
// short is one piece and gives one "?", but 80 may not follow E0, so E0 80 AF gives three.
const TitleCase Cases[] = {
    {"plain ASCII", "Les metiers", "Les metiers"},
    {"two-byte letters", "M\xC3\xA9tiers \xC3\x87", "M\xC3\xA9tiers \xC3\x87"},
    {"a no-break space, the first code after C1",
     "a\xC2\xA0"
     "b",
     "a\xC2\xA0"
     "b"},
    {"three bytes: the euro sign", "\xE2\x82\xAC", "\xE2\x82\xAC"},
    {"the last code before the surrogates", "\xED\x9F\xBF", "\xED\x9F\xBF"},
    {"the first code after them", "\xEE\x80\x80", "\xEE\x80\x80"},
    {"four bytes: an emoji", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"the last code there is", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    {"a lone Latin-1 letter", "M\xE9tiers", "M?tiers"},
    {"a lone continuation byte",
     "a\x80"
     "b",
     "a?b"},
    {"a lead byte cut short by the end", "ab\xE2\x82", "ab?"},
    {"a lead byte cut short by a letter",
     "\xE2\x82"
     "A",
     "?A"},
    {"a lead byte cut short by a space", "\xC3 x", "? x"},
    {"a two-byte overlong form", "\xC0\xAF", "??"},
    {"a three-byte overlong form", "\xE0\x80\xAF", "???"},
    {"a four-byte overlong form", "\xF0\x8F\xBF\xBF", "????"},
    {"a high surrogate", "\xED\xA0\x80", "???"},
    {"a low surrogate", "\xED\xBF\xBF", "???"},
    {"a surrogate pair, as CESU-8 writes an emoji", "\xED\xA0\xBD\xED\xB8\x80", "??????"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
    {"bytes that begin nothing", "\xF5\xFE\xFF", "???"},
    {"C0 controls: tab, escape, bell, a line break", "a\tb\x1b[31mc\x07\n", "ab[31mc"},
    {"delete",
     "a\x7F"
     "b",
     "ab"},
    {"C1 controls in UTF-8",
     "a\xC2\x85\xC2\x9B"
     "b",
     "ab"},
    {"a control after a broken piece", "\xE9\t\xE9", "??"},
    {"nothing", "", ""},
};

TEST(TitleTextTest, KeepsUtf8ReplacesEachBrokenPieceAndDropsControls) {
    for (const TitleCase& c : Cases) {
        // EXPECT rather than ASSERT, so one run reports every failing row.
        EXPECT_EQ(TitleText(c.bytes), c.title) << c.why;
    }
}

} // namespace
