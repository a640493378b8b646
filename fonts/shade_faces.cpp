// The two shaded faces: the small one for the end button, the large one for the word area.
#include "fonts/shade_faces.h"

// A character without a glyph is a blank exactly as wide as a digit.
const ShadeFace SmallShadeFace = {
    &SmallShadeGlyphs,
    "aaja",
    4,
    10,
    {{{0x84, 6},
      {0x86, 6},
      {0x91, 1},
      {0x89, 7},
      {0x8B, 3},
      {0x94, 7},
      {0x9B, 10},
      {0x81, 7},
      {0x8E, 7},
      {0xD3, 6},
      {0xD8, 3},
      {0x99, 8},
      {0x9A, 8}}},
};

const ShadeFace LargeShadeFace = {
    &LargeShadeGlyphs,
    "aana",
    6,
    14,
    {{{0x84, 9},
      {0x86, 9},
      {0x91, 2},
      {0x89, 11},
      {0x8B, 5},
      {0x94, 11},
      {0x9B, 14},
      {0x81, 11},
      {0x8E, 11},
      {0xD3, 9},
      {0xD8, 5},
      {0x99, 12},
      {0x9A, 12}}},
};
