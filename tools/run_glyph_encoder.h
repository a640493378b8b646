#pragma once
// Run-length glyph strings from drawings, and back: the one encoder of the run-length faces,
// shared by their generator and the tests.
#include <string>
#include <vector>

// A glyph as the encoder takes it: its header values and its raster, rows from the top row,
// columns from the first column. 'X' plots; '.' skips; ',' skips too but in a run of its own, so a
// glyph can keep the runs of the glyph it was made from (the dotless i keeps the i's dot as a
// skip).
struct RunGlyphDrawing {
    int firstColumn = 0;
    int topRow = 0;
    int lastColumn = 0;
    std::vector<std::string> rows;
};

// The longest run one code holds, plotted or skipped.
constexpr int LongestRun = 32;

// Header, then maximal runs of up to LongestRun pixels in drawing order, ending with the last
// plotted pixel. False with a reason for a header value no byte can hold, a row of the wrong width
// or a string over 255 bytes.
bool EncodeRunGlyph(const RunGlyphDrawing& drawing, std::string& glyph, std::string& error);

// The pixels a glyph string plots, as the renderer reads it: rows of 'X' and '.' from its top row,
// as many as its runs reach. Bytes outside the two run ranges are passed over.
RunGlyphDrawing DecodeRunGlyph(const std::string& glyph);
