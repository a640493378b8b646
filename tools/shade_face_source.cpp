#include "tools/shade_face_source.h"

#include <cstdio>
#include <set>

#include "platform/short_text.h"
#include "tools/glyph_art.h"
#include "tools/glyph_literal.h"

namespace {

// A blank pixel coded in a run of its own, as in the run-length faces' art.
constexpr char KeptApartMark = ',';

std::string CodeName(int code) {
    char name[8];
    std::snprintf(name, sizeof name, "0x%02X", code);
    return name;
}

std::string HeaderText(const ShadeHeader& header) {
    return std::to_string(header.firstColumn) + " " + std::to_string(header.topRow) + " " +
           std::to_string(header.lastColumn) + " " + std::to_string(header.bottomRow);
}

bool SameHeader(const ShadeHeader& a, const ShadeHeader& b) {
    return a.firstColumn == b.firstColumn && a.topRow == b.topRow && a.lastColumn == b.lastColumn &&
           a.bottomRow == b.bottomRow;
}

const ShadeHeader* FaceHeader(const ShadeFaceTables& face, int code) {
    for (const ShadeHeaderRow& row : face.headers) {
        for (const int held : row.codes) {
            if (held == code) {
                return &row.header;
            }
        }
    }
    return nullptr;
}

// Checks one glyph against the face; its first code stands for all of them in messages.
bool CheckGlyph(const ShadeFaceTables& face, const GlyphArt& art, std::set<int>& seen,
                ShadeHeader& header, std::string& why) {
    if (art.header.size() != 4) {
        why = "a header holds first column, top row, last column and bottom row";
        return false;
    }
    header = ShadeHeader{art.header[0], art.header[1], art.header[2], art.header[3]};
    for (const int code : art.codes) {
        const ShadeHeader* expected = FaceHeader(face, code);
        if (expected == nullptr) {
            why = "the " + face.name + " face has no glyph " + CodeName(code);
            return false;
        }
        if (!SameHeader(*expected, header)) {
            why = "glyph " + CodeName(code) + " has header " + HeaderText(header) +
                  "; the face says " + HeaderText(*expected);
            return false;
        }
        if (!seen.insert(code).second) {
            why = "glyph " + CodeName(code) + " is drawn twice";
            return false;
        }
    }
    const int width = header.lastColumn - header.firstColumn + 1;
    if (art.rows.empty() || static_cast<int>(art.rows.front().size()) != width) {
        why = "glyph " + CodeName(art.codes.front()) + " is " +
              std::to_string(art.rows.empty() ? 0 : art.rows.front().size()) +
              " pixels wide; its header says " + std::to_string(width);
        return false;
    }
    if (TrimmedShadeRaster(art.rows).empty()) {
        why = "glyph " + CodeName(art.codes.front()) + " has no ink";
        return false;
    }
    return true;
}

std::string Printable(int code) {
    if (code == '\\') {
        return " backslash"; // a backslash ending a comment would carry it to the next line
    }
    if (code > 0x20 && code < 0x7F) {
        return std::string(" ") + static_cast<char>(code);
    }
    return "";
}

} // namespace

bool MakeShadeGlyphStrings(const ShadeFaceTables& face, const std::string& artText,
                           std::map<int, std::string>& glyphs, std::string& error) {
    std::vector<GlyphArt> arts;
    std::string why;
    if (!ReadGlyphArtWithMarks(artText, std::string(1, KeptApartMark), arts, why)) {
        error = face.artPath + " " + why;
        return false;
    }
    std::set<int> seen;
    glyphs.clear();
    for (const GlyphArt& art : arts) {
        const auto fail = [&](const std::string& reason) {
            error = face.artPath + " line " + std::to_string(art.line) + ": " + reason;
            return false;
        };
        ShadeHeader header;
        if (!CheckGlyph(face, art, seen, header, why)) {
            return fail(why);
        }
        std::string glyph;
        if (!EncodeShadeHeader(header, glyph, why)) {
            return fail(why);
        }
        glyph += EncodeShadeRuns(art.rows);
        if (glyph.size() > ShortTextMax) {
            return fail("glyph " + CodeName(art.codes.front()) + " takes " +
                        std::to_string(glyph.size()) + " bytes; a glyph string holds at most " +
                        std::to_string(ShortTextMax));
        }
        if (DecodeShadeRaster(glyph) != TrimmedShadeRaster(art.rows)) {
            return fail("glyph " + CodeName(art.codes.front()) + " does not decode to its drawing");
        }
        for (const int code : art.codes) {
            glyphs[code] = glyph;
        }
    }
    for (const ShadeHeaderRow& row : face.headers) {
        for (const int code : row.codes) {
            if (seen.count(code) == 0) {
                error = face.artPath + ": glyph " + CodeName(code) + " is missing";
                return false;
            }
        }
    }
    return true;
}

bool MakeShadeFaceSource(const ShadeFaceTables& face, const std::string& artText,
                         std::string& source, std::string& error) {
    std::map<int, std::string> glyphs;
    if (!MakeShadeGlyphStrings(face, artText, glyphs, error)) {
        return false;
    }
    source = "// generated from " + face.artPath +
             " by tools/make_shade_faces.cpp; do not edit\n"
             "#include \"fonts/shade_faces.h\"\n\n"
             "// clang-format off\n"
             "const ShadeGlyphTable " +
             face.tableName + " = {{\n";
    int code = 0;
    while (code < 256) {
        const auto glyph = glyphs.find(code);
        if (glyph != glyphs.end()) {
            source += "    " + GlyphStringLiteral(glyph->second) + ", // " + CodeName(code) +
                      Printable(code) + "\n";
            ++code;
            continue;
        }
        const int first = code;
        std::string blanks;
        while (code < 256 && glyphs.count(code) == 0) {
            blanks += "{}, ";
            ++code;
        }
        const std::string range =
            code - 1 == first ? CodeName(first) : CodeName(first) + " to " + CodeName(code - 1);
        source += "    // " + range + ": no glyph\n";
        for (std::size_t start = 0; start < blanks.size(); start += 64) {
            std::string line = blanks.substr(start, 64);
            line.pop_back();
            source += "    " + line + "\n";
        }
    }
    source += "}};\n// clang-format on\n";
    return true;
}
