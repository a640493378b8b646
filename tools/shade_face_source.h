#pragma once
// From a shaded face's pixel art to its glyph strings and the C++ source of its glyph table.
#include <map>
#include <string>

#include "tools/shade_face_tables.h"

// Glyph string by character code, for every code the face holds. False with a one-line reason
// (naming the art file and line) for art that breaks the face's headers or the format.
bool MakeShadeGlyphStrings(const ShadeFaceTables& face, const std::string& artText,
                           std::map<int, std::string>& glyphs, std::string& error);

// The whole generated file, first line naming its source and generator.
bool MakeShadeFaceSource(const ShadeFaceTables& face, const std::string& artText,
                         std::string& source, std::string& error);
