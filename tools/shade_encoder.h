#pragma once
// The one encoder of the shaded glyph format, and its decoder for checks and pictures.
#include <string>
#include <string_view>
#include <vector>

// Rows of pixel art, all of one width: 'X' ink, '.' blank, ',' blank kept apart.
using ShadeRaster = std::vector<std::string>;

struct ShadeHeader {
    int firstColumn = 0;
    int topRow = 0;
    int lastColumn = 0;
    int bottomRow = 0;
};

// Each run of equal pixels is coded largest code first ("PD" for 20, "HC" for 11), a run
// going on across rows; the codes stop after the last ink pixel. ',' skips like '.' but in a run
// of its own, so a glyph made from another keeps that one's runs: the dotless i is the i with
// its dot drawn ',' and coded "d" where the i has "D".
std::string EncodeShadeRuns(const ShadeRaster& raster);

// False with a reason when a value cannot be stored in a header byte.
bool EncodeShadeHeader(const ShadeHeader& header, std::string& bytes, std::string& error);

// The header of a glyph string of at least four bytes.
ShadeHeader DecodeShadeHeader(std::string_view glyph);

// The raster the run codes fill, from its top row to the last row they reach; bytes that are
// no run code are ignored, as the renderer ignores them.
ShadeRaster DecodeShadeRaster(std::string_view glyph);

// The raster as the codes give it back: ',' as '.', without the blank rows after its last ink.
ShadeRaster TrimmedShadeRaster(const ShadeRaster& raster);
