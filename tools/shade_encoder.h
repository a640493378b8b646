#pragma once
// The one encoder of the shaded glyph format, and its decoder for checks and pictures.
#include <string>
#include <string_view>
#include <vector>

// Rows of pixel art ('X' ink, '.' blank), all of one width.
using ShadeRaster = std::vector<std::string>;

struct ShadeHeader {
    int firstColumn = 0;
    int topRow = 0;
    int lastColumn = 0;
    int bottomRow = 0;
};

// Each run of equal pixels is coded largest code first ("PD" for 20, "HC" for 11), a run
// going on across rows; the codes stop after the last ink pixel. Where keptRuns is given (a
// drawing of the same size that this one is cut from) runs also break where its ink starts
// or stops, so a part left blank keeps its own code: the dotless i is the i with "D" turned
// into "d".
std::string EncodeShadeRuns(const ShadeRaster& raster, const ShadeRaster* keptRuns = nullptr);

// False with a reason when a value cannot be stored in a header byte.
bool EncodeShadeHeader(const ShadeHeader& header, std::string& bytes, std::string& error);

// The header of a glyph string of at least four bytes.
ShadeHeader DecodeShadeHeader(std::string_view glyph);

// The raster the run codes fill, from its top row to the last row they reach; bytes that are
// no run code are ignored, as the renderer ignores them.
ShadeRaster DecodeShadeRaster(std::string_view glyph);

// The raster without the blank rows after its last ink, as the codes give it back.
ShadeRaster TrimmedShadeRaster(const ShadeRaster& raster);
