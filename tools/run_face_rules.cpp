/*
 * Merges three hand-written lists into one rule per glyph. BuildRules first creates a rule for
 * each code in HeaderGroups, then adds the ink rows from RowGroups, and last appends the codes
 * from SharedCodes. That order matters, because the two later steps look up rules that must
 * already exist. The result is built on first use and kept for the whole run, so FindRunGlyphRule
 * can hand out pointers into it.
 */
#include "tools/run_face_rules.h"

#include <algorithm>
#include <map>

namespace {

// Glyphs with the same header in each of the three faces. The three numbers of a header are its
// first column, top row and last column, in pixels.
struct HeaderGroup {
    std::vector<int> codes;
    RunGlyphHeader small, medium, large;
};

// Kept apart from HeaderGroup because glyphs with equal headers can fill different rows: in the
// small face B and the sharp s share 0 0 6, but B ends in row 13 and the sharp s in row 16.
struct RowGroup {
    std::vector<int> codes;
    std::vector<RowSpan> small, medium, large;
};

constexpr int DotlessI = 0x8B;
constexpr int DieresisMark = 0xF9;
constexpr int RingMark = 0xF8;
constexpr int StrokeMark = 0xDD;
constexpr int SharpS = 0xE1;

// One code per byte. Pass ASCII only: where char is signed, a byte above 0x7F would become a
// negative code, which is why such codes are written as integer constants.
std::vector<int> Letters(const std::string& letters) {
    return std::vector<int>(letters.begin(), letters.end());
}

std::vector<int> Joined(std::vector<int> codes, const std::vector<int>& more) {
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
}

// A code belongs in one group only, as a later group would overwrite its header. Medium and large
// values often come from one unit drawing: a last unit column of 1 gives (1 + 1) * 2 - 1 = 3 and
// (1 + 1) * 5 - 1 = 9. The stroke mark's top rows, 3 and 7, are no multiples of 2 and 5, so it
// needs pixel art in both faces.
const std::vector<HeaderGroup>& HeaderGroups() {
    static const std::vector<HeaderGroup> groups = {
        {Letters("iI"), {0, 0, 2}, {0, 0, 3}, {0, 0, 9}},
        {{DotlessI}, {0, 0, 2}, {0, 0, 3}, {0, 15, 9}},
        {Letters("l()"), {0, 0, 3}, {0, 0, 5}, {0, 0, 14}},
        {Letters("fj"), {0, 0, 4}, {0, 0, 5}, {0, 0, 14}},
        {Letters("J"), {0, 0, 4}, {0, 0, 7}, {0, 0, 19}},
        {Letters("'"), {1, 0, 4}, {2, 0, 5}, {5, 0, 14}},
        {Letters("!"), {2, 0, 4}, {2, 0, 5}, {5, 0, 14}},
        {{RingMark}, {2, 0, 4}, {4, 0, 7}, {5, 0, 19}},
        {Letters("t"), {0, 3, 4}, {0, 4, 7}, {0, 10, 19}},
        {Letters(";"), {1, 4, 4}, {2, 6, 5}, {5, 15, 14}},
        {Letters(":"), {2, 4, 4}, {2, 6, 5}, {5, 15, 14}},
        {Letters(","), {1, 11, 4}, {2, 16, 5}, {5, 40, 14}},
        {Letters("."), {2, 11, 4}, {2, 16, 5}, {5, 40, 14}},
        {Letters("EFL"), {0, 0, 5}, {0, 0, 7}, {0, 0, 19}},
        {Letters("z"), {0, 4, 5}, {0, 6, 7}, {0, 15, 19}},
        {Joined(Letters("bdhkABCDGHKNOPRSUVXZ?$"), {SharpS, DieresisMark}),
         {0, 0, 6},
         {0, 0, 9},
         {0, 0, 24}},
        {Letters("TY"), {0, 0, 6}, {0, 0, 11}, {0, 0, 29}},
        {Letters("023456789"), {0, 2, 6}, {0, 4, 9}, {0, 10, 24}},
        {{StrokeMark}, {0, 2, 6}, {0, 3, 9}, {0, 7, 24}},
        {Letters("1"), {1, 2, 6}, {2, 4, 9}, {5, 10, 24}},
        {Letters("acegnopqrsuvxy"), {0, 4, 6}, {0, 6, 9}, {0, 15, 24}},
        {Letters("~"), {0, 5, 6}, {0, 6, 9}, {0, 15, 24}},
        {Letters("*"), {0, 6, 6}, {0, 8, 9}, {0, 20, 24}},
        {Letters("-"), {0, 9, 6}, {0, 12, 9}, {0, 30, 24}},
        {Letters("Q/%"), {0, 0, 7}, {0, 0, 11}, {0, 0, 29}},
        {Letters("\""), {0, 0, 7}, {0, 0, 9}, {0, 0, 24}},
        {Letters("M"), {0, 0, 8}, {0, 0, 13}, {0, 0, 34}},
        {Letters("+"), {0, 6, 8}, {0, 8, 11}, {0, 20, 29}},
        {Letters("@"), {0, 2, 9}, {0, 4, 13}, {0, 10, 34}},
        {Letters("W"), {0, 0, 10}, {0, 0, 15}, {0, 0, 39}},
        {Letters("mw"), {0, 4, 10}, {0, 6, 15}, {0, 15, 39}},
    };
    return groups;
}

// Both ends of a span are inclusive, so 0 to 13 is 14 rows. A code named here must also stand in
// HeaderGroups. One left out here would keep an empty span list, and MakeGlyph would then refuse
// any ink in it. The stroke mark has two spans, with the rows between them held blank.
const std::vector<RowGroup>& RowGroups() {
    static const std::vector<RowGroup> groups = {
        {Letters("ABCDEFGHIJKLMNOPQRSTUVWXYZbdfhikl!?/%$()"), {{0, 13}}, {{0, 19}}, {{0, 49}}},
        {Joined(Letters("j"), {SharpS}), {{0, 16}}, {{0, 23}}, {{0, 59}}},
        {Letters("0123456789"), {{2, 13}}, {{4, 19}}, {{10, 49}}},
        {Letters("t"), {{3, 13}}, {{4, 19}}, {{10, 49}}},
        {Joined(Letters("acemnorsuvwxz:"), {DotlessI}), {{4, 13}}, {{6, 19}}, {{15, 49}}},
        {Letters("gpqy"), {{4, 16}}, {{6, 23}}, {{15, 59}}},
        {Letters(";"), {{4, 14}}, {{6, 21}}, {{15, 54}}},
        {Letters("."), {{11, 13}}, {{16, 19}}, {{40, 49}}},
        {Letters(","), {{11, 14}}, {{16, 21}}, {{40, 54}}},
        {Letters("-"), {{9, 9}}, {{12, 13}}, {{30, 34}}},
        {Letters("+*"), {{6, 12}}, {{8, 17}}, {{20, 44}}},
        {Letters("~"), {{5, 6}}, {{6, 9}}, {{15, 24}}},
        {Letters("@"), {{2, 11}}, {{4, 17}}, {{10, 44}}},
        {Letters("\"'"), {{0, 3}}, {{0, 5}}, {{0, 14}}},
        {{DieresisMark}, {{0, 2}}, {{0, 3}}, {{0, 9}}},
        {{RingMark}, {{0, 2}}, {{0, 4}}, {{0, 10}}},
        {{StrokeMark}, {{2, 3}, {14, 15}}, {{3, 5}, {20, 22}}, {{7, 14}, {50, 57}}},
    };
    return groups;
}

// Accented letters and the ligature e draw with their base letter's glyph.
const std::map<int, std::vector<int>>& SharedCodes() {
    // Each key must be a glyph's own code. The codes on the right get no rule of their own.
    static const std::map<int, std::vector<int>> shared = {
        {'a', {0x84, 0x86, 0x91}},
        {'e', {0x89, 0xBD}},
        {'o', {0x94, 0x9B}},
        {'u', {0x81}},
    };
    return shared;
}

std::string NameOf(int code) {
    switch (code) {
    case DotlessI:
        return "dotless i";
    case DieresisMark:
        return "dieresis mark";
    case RingMark:
        return "ring mark";
    case StrokeMark:
        return "stroke mark";
    case SharpS:
        return "sharp s";
    default:
        return std::string(1, static_cast<char>(code));
    }
}

std::vector<RunGlyphRule> BuildRules() {
    std::map<int, RunGlyphRule> rules;
    for (const HeaderGroup& group : HeaderGroups()) {
        for (const int code : group.codes) {
            // Creates the rule on the first visit to its code.
            RunGlyphRule& rule = rules[code];
            rule.name = NameOf(code);
            rule.codes = {code};
            rule.header[SmallRunFace] = group.small;
            rule.header[MediumRunFace] = group.medium;
            rule.header[LargeRunFace] = group.large;
        }
    }
    for (const RowGroup& group : RowGroups()) {
        for (const int code : group.codes) {
            // at() throws for a code without a header, where [] would quietly add a rule with no
            // name and no codes.
            RunGlyphRule& rule = rules.at(code);
            rule.inkRows[SmallRunFace] = group.small;
            rule.inkRows[MediumRunFace] = group.medium;
            rule.inkRows[LargeRunFace] = group.large;
        }
    }
    for (const auto& [code, more] : SharedCodes()) {
        std::vector<int>& codes = rules.at(code).codes;
        // Appending keeps the glyph's own code at the front, where lookups and messages expect it.
        codes.insert(codes.end(), more.begin(), more.end());
    }
    rules.at('1').inkReachesLastColumn = false;
    std::vector<RunGlyphRule> ordered;
    // The map iterates by ascending key, which gives the promised order by own code.
    for (const auto& entry : rules) {
        ordered.push_back(entry.second);
    }
    return ordered;
}

} // namespace

const std::vector<RunGlyphRule>& RunGlyphRules() {
    static const std::vector<RunGlyphRule> rules = BuildRules();
    return rules;
}

// Matches a glyph's own code only: 'a' finds its rule, while 0x84, which shares that glyph, gives
// nullptr. The pointer stays valid until the program ends.
const RunGlyphRule* FindRunGlyphRule(int code) {
    const std::vector<RunGlyphRule>& rules = RunGlyphRules();
    const auto found = std::find_if(rules.begin(), rules.end(), [&](const RunGlyphRule& rule) {
        return rule.codes[0] == code;
    });
    return found == rules.end() ? nullptr : &*found;
}

const RunFaceConstants& RunFaceConstantsOf(RunFaceSize face) {
    // Rows follow the order of RunFaceSize, which indexes them. The default glyphs are headers
    // with no runs, so they plot nothing: "AAG" less 0x41 per byte is 0 0 6, and "APY" is 0 15 24.
    static const RunFaceConstants constants[RunFaceSizes] = {
        {"small", "RunFaceSmall", "AAG", 3, 3},
        {"medium", "RunFaceMedium", "AAJ", 4, 4},
        {"large", "RunFaceLarge", "APY", 8, 10},
    };
    return constants[face];
}
