/*
 * Parses glyph drawings in a single pass that holds one open glyph at a time: a glyph line starts
 * it, header and raster lines fill it, and end appends it to the caller's list. The first
 * malformed line stops the reading. The list is not cleared at the start, and after a failure it
 * keeps the glyphs that were already complete.
 */
#include "tools/glyph_art.h"

#include <sstream>

namespace {

bool ParseInt(const std::string& word, int& value) {
    // Base 0 lets the prefix choose the base: 0x41 gives 65, and 010 is octal and gives 8. For
    // 12x, stoi stops after two characters, so the length check refuses it. Words that are no
    // number, or too large for an int, throw and end in false as well.
    try {
        std::size_t used = 0;
        value = std::stoi(word, &used, 0);
        return used == word.size();
    } catch (...) {
        return false;
    }
}

std::string Trimmed(const std::string& line) {
    // Stripping \r lets files with Windows line ends parse, since getline removes just the \n.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

} // namespace

bool ReadGlyphArt(const std::string& text, std::vector<GlyphArt>& glyphs, std::string& error) {
    return ReadGlyphArtWithMarks(text, "", glyphs, error);
}

bool ReadGlyphArtWithMarks(const std::string& text, const std::string& extraMarks,
                           std::vector<GlyphArt>& glyphs, std::string& error) {
    const std::string rowCharacters = ".X" + extraMarks;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    bool inside = false;
    GlyphArt current;
    const auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNumber;
        const std::string line = Trimmed(raw);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "glyph") {
            if (inside) {
                return fail("glyph before the previous one's end");
            }
            current = GlyphArt{};
            current.line = lineNumber;
            for (std::string word; words >> word;) {
                int code = 0;
                if (!ParseInt(word, code) || code < 0 || code > 255) {
                    return fail("bad character code " + word);
                }
                current.codes.push_back(code);
            }
            if (current.codes.empty()) {
                return fail("glyph without a code");
            }
            inside = true;
        } else if (!inside) {
            return fail("expected glyph");
        } else if (keyword == "header") {
            for (std::string word; words >> word;) {
                int value = 0;
                if (!ParseInt(word, value)) {
                    return fail("bad header value " + word);
                }
                current.header.push_back(value);
            }
        } else if (keyword == "end") {
            if (current.header.empty()) {
                return fail("glyph without a header");
            }
            glyphs.push_back(current);
            // Keywords are tested before rows, so only a line of row characters alone gets here.
            // The first row fixes the width: after ..XX, a row of five characters is refused.
            inside = false;
        } else if (line.find_first_not_of(rowCharacters) == std::string::npos) {
            if (!current.rows.empty() && current.rows.front().size() != line.size()) {
                return fail("row of another width");
            }
            current.rows.push_back(line);
        } else {
            return fail("unexpected: " + line);
        }
    }
    if (inside) {
        return fail("missing end");
    }
    return true;
}
