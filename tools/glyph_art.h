#pragma once
// Glyphs drawn as pixel art in text files, the one way every face of the game is authored.
//
//   # a comment
//   glyph 0x41 0x8E      the codes that share this glyph
//   header 0 4 10 19     the face's header values, in the order of its format
//   ..XXXXX..            rows of the raster from its top row: X ink, . blank
//   end
#include <string>
#include <vector>

struct GlyphArt {
    std::vector<int> codes;
    std::vector<int> header;
    std::vector<std::string> rows;
    int line = 0; // where "glyph" stands in the file, for messages
};

// Reads every glyph of a file's text; false with "line N: reason" in error for a malformed file.
bool ReadGlyphArt(const std::string& text, std::vector<GlyphArt>& glyphs, std::string& error);
// The same, with rows that may also hold the characters of extraMarks, for a face whose generator
// gives them a meaning of its own (a rounded corner, a blank kept apart); 'X' is still the ink.
bool ReadGlyphArtWithMarks(const std::string& text, const std::string& extraMarks,
                           std::vector<GlyphArt>& glyphs, std::string& error);
