#pragma once
// Glyph strings written into the generated face tables.
#include <string>

// A C++ string literal of the bytes: printable ASCII as it is, every other byte as an octal
// escape, which cannot swallow a digit that follows it.
std::string GlyphStringLiteral(const std::string& bytes);
