#pragma once
// What every glyph of the three run-length faces must be: the codes it serves, its header and the
// rows its ink fills in each face. These fix every text's width, baseline and placement, so the
// generator refuses a drawing that strays from them and the tests hold the faces to them.
#include <string>
#include <vector>

enum RunFaceSize { SmallRunFace, MediumRunFace, LargeRunFace };
constexpr int RunFaceSizes = 3;

struct RunGlyphHeader {
    int firstColumn = 0;
    int topRow = 0;
    int lastColumn = 0;
};

struct RowSpan {
    int first = 0;
    int last = 0;
};

struct RunGlyphRule {
    std::string name;       // for messages: "A", "dotless i", "ring mark"
    std::vector<int> codes; // the glyph's own code first, then the codes that share it
    RunGlyphHeader header[RunFaceSizes];
    std::vector<RowSpan> inkRows[RunFaceSizes]; // ink starts and ends in every span, none outside
    bool inkReachesLastColumn = true;           // false for the 1, blank on its right
};

// The 85 glyphs, ordered by their own code.
const std::vector<RunGlyphRule>& RunGlyphRules();
// The rule whose own code is code, or nullptr.
const RunGlyphRule* FindRunGlyphRule(int code);

// The blank glyph of every code a face does not map, and the two constants of its accents.
struct RunFaceConstants {
    const char* name;         // "small"
    const char* variableName; // "RunFaceSmall"
    const char* defaultGlyph;
    int dotlessIMarkShift;
    int aeOverlap;
};
const RunFaceConstants& RunFaceConstantsOf(RunFaceSize face);
