#pragma once
// A run-length face: the data that tells its three sizes apart. The renderer is the same for all.
#include <array>
#include <cstdint>

struct RunFace {
    // Glyph string of each character code; nullptr where the face draws defaultGlyph.
    std::array<const char*, 256> glyphMap;
    // A header without runs: a blank cell for the space and every code without a glyph.
    const char* defaultGlyph;
    // How far left of the advanced pen ï's dieresis starts, to centre it over the narrow dotless i.
    std::int16_t dotlessIMarkShift;
    // Columns by which the e of æ lies over the a: the stem width, so the two stems fall together.
    std::int16_t aeOverlap;
};

// The tables generated from the drawings under tools/glyphs.
extern const RunFace RunFaceSmall;
extern const RunFace RunFaceMedium;
extern const RunFace RunFaceLarge;
