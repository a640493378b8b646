#pragma once
// What tells the two shaded faces apart: their glyph strings and a few constants.
//
// A glyph string is four header bytes (first column, top row, last column, bottom row, each
// stored as value + 'a') and then run codes: "0"/"1" skip/plot one pixel, "b c d h p" skip and
// "B C D H P" plot 2, 3, 4, 8 or 16 pixels; any other byte is ignored. Runs fill the raster row
// by row from its top-left pixel and go on across rows.
#include <array>
#include <string_view>

#include "platform/short_text.h"

// Glyph string by character code; empty where the face has no glyph of its own.
using ShadeGlyphTable = std::array<std::string_view, 256>;

// The letters drawn as a base glyph and a mark: ä å æ ë ï ö ø ü Ä Ë Ï Ö Ü.
constexpr int ShadeAccentedLetterCount = 13;

// How far left of the base glyph's last column its mark starts.
struct ShadeAccentShift {
    unsigned char code;
    int shift;
};

struct ShadeFace {
    const ShadeGlyphTable* glyphs;
    std::string_view defaultGlyph;
    int cellLift;     // rows from the text's y up to the cell origin that headers count from
    int digitAdvance; // pen advance of "0" to "9" before spacing, whatever their width
    std::array<ShadeAccentShift, ShadeAccentedLetterCount> accentShifts;
};

// Both faces' glyph tables, generated from their pixel art.
extern const ShadeGlyphTable SmallShadeGlyphs;
extern const ShadeGlyphTable LargeShadeGlyphs;

extern const ShadeFace SmallShadeFace;
extern const ShadeFace LargeShadeFace;
