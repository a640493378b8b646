/*
 * Turns raw glyph bytes into quoted C++ source text, one byte at a time.
 */
#include "tools/glyph_literal.h"

#include <cstdio>

std::string GlyphStringLiteral(const std::string& bytes) {
    std::string text = "\"";
    for (const char byte : bytes) {
        // Where char is signed, 0xE9 would otherwise be negative and not print as \351.
        const auto value = static_cast<unsigned char>(byte);
        if (value == '"' || value == '\\') {
            text += '\\';
            text += byte;
        } else if (value >= 0x20 && value < 0x7F) {
            text += byte;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", value);
            text += escape;
        }
    }
    return text + "\"";
}
