#include "tools/run_face_maker.h"

#include "tools/glyph_art.h"
#include "tools/glyph_literal.h"
#include "tools/run_glyph_encoder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Marks of the drawings besides 'X' and '.'. Pixel art may keep a blank apart (','); a unit
// drawing marks the squares whose outer corners are rounded ('o') and the two top corners of the
// A ('^'), which narrow further than a rounded corner.
constexpr char KeptApartMark = ',';
constexpr char RoundedMark = 'o';
constexpr char TopOfAMark = '^';

std::string MarksOf(const RunFaceSource& source) {
    return source.unitSize == 1 ? std::string(1, KeptApartMark)
                                : std::string{RoundedMark, TopOfAMark};
}

// How many pixels the top of the A leaves out, row by row from the corner, at one unit size.
std::vector<int> TopOfASteps(int unitSize) {
    if (unitSize == 2) {
        return {2, 1};
    }
    if (unitSize == 5) {
        return {4, 3, 2, 1};
    }
    return {};
}

std::string Hex(int code) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(code));
    return text;
}

std::string HeaderText(const RunGlyphHeader& header) {
    return std::to_string(header.firstColumn) + " " + std::to_string(header.topRow) + " " +
           std::to_string(header.lastColumn);
}

std::string SpansText(const std::vector<RowSpan>& spans) {
    if (spans.empty()) {
        return "none";
    }
    std::string text;
    for (const RowSpan& span : spans) {
        text += text.empty() ? "" : " and ";
        text += std::to_string(span.first) + " to " + std::to_string(span.last);
    }
    return text;
}

bool IsDrawnInk(char c) {
    return c == 'X' || c == RoundedMark || c == TopOfAMark;
}

// A unit drawing in pixels, with its rounded corners and the top of the A left out.
bool FinishUnits(const std::vector<std::string>& units, int unitSize,
                 std::vector<std::string>& pixels, std::string& error) {
    const int unitRows = static_cast<int>(units.size());
    const int unitColumns = static_cast<int>(units.front().size());
    const auto ink = [&](int row, int column) {
        return row >= 0 && row < unitRows && column >= 0 && column < unitColumns &&
               IsDrawnInk(units[row][column]);
    };
    pixels.assign(static_cast<std::size_t>(unitRows * unitSize),
                  std::string(static_cast<std::size_t>(unitColumns * unitSize), '.'));
    for (int row = 0; row < unitRows; ++row) {
        for (int column = 0; column < unitColumns; ++column) {
            if (!ink(row, column)) {
                continue;
            }
            for (int y = 0; y < unitSize; ++y) {
                for (int x = 0; x < unitSize; ++x) {
                    pixels[row * unitSize + y][column * unitSize + x] = 'X';
                }
            }
        }
    }
    for (int row = 0; row < unitRows; ++row) {
        for (int column = 0; column < unitColumns; ++column) {
            const char mark = units[row][column];
            if (mark != RoundedMark && mark != TopOfAMark) {
                continue;
            }
            const std::vector<int> steps =
                mark == RoundedMark ? std::vector<int>{1} : TopOfASteps(unitSize);
            if (steps.empty()) {
                error = "the top of the A is drawn for unit sizes 2 and 5 only";
                return false;
            }
            bool outerCorner = false;
            for (const int down : {-1, 1}) {
                for (const int across : {-1, 1}) {
                    if (ink(row + down, column) || ink(row, column + across)) {
                        continue;
                    }
                    outerCorner = true;
                    const int cornerY = row * unitSize + (down < 0 ? 0 : unitSize - 1);
                    const int cornerX = column * unitSize + (across < 0 ? 0 : unitSize - 1);
                    for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
                        for (int x = 0; x < steps[step]; ++x) {
                            pixels[cornerY - down * step][cornerX - across * x] = '.';
                        }
                    }
                }
            }
            if (!outerCorner) {
                error = "the mark '" + std::string(1, mark) + "' in drawn row " +
                        std::to_string(row) + ", column " + std::to_string(column) +
                        " stands at no outer corner";
                return false;
            }
        }
    }
    return true;
}

std::vector<RowSpan> InkSpans(const std::vector<std::string>& pixels, int topRow) {
    std::vector<RowSpan> spans;
    for (int row = 0; row < static_cast<int>(pixels.size()); ++row) {
        if (pixels[row].find('X') == std::string::npos) {
            continue;
        }
        const int faceRow = topRow + row;
        if (!spans.empty() && spans.back().last == faceRow - 1) {
            spans.back().last = faceRow;
        } else {
            spans.push_back({faceRow, faceRow});
        }
    }
    return spans;
}

// Ink must start and end in every span of the rule and stay out of the rows between them.
bool InkRowsKeepTheRule(const std::vector<std::string>& pixels, int topRow,
                        const std::vector<RowSpan>& wanted) {
    const auto inked = [&](int faceRow) {
        const int row = faceRow - topRow;
        return row >= 0 && row < static_cast<int>(pixels.size()) &&
               pixels[row].find('X') != std::string::npos;
    };
    for (const RowSpan& span : wanted) {
        if (!inked(span.first) || !inked(span.last)) {
            return false;
        }
    }
    for (int row = 0; row < static_cast<int>(pixels.size()); ++row) {
        const int faceRow = topRow + row;
        const bool allowed = std::any_of(wanted.begin(), wanted.end(), [&](const RowSpan& span) {
            return faceRow >= span.first && faceRow <= span.last;
        });
        if (!allowed && inked(faceRow)) {
            return false;
        }
    }
    return true;
}

// Ink reaches from the first column to the last: the cell holds no blank margin on its right.
bool InkColumnsKeepTheRule(const std::vector<std::string>& pixels, const RunGlyphRule& rule,
                           std::string& error) {
    std::size_t leftmost = std::string::npos;
    std::size_t rightmost = 0;
    for (const std::string& row : pixels) {
        const std::size_t first = row.find('X');
        if (first != std::string::npos) {
            leftmost = std::min(leftmost, first);
            rightmost = std::max(rightmost, row.find_last_of('X'));
        }
    }
    const std::size_t lastColumn = pixels.front().size() - 1;
    if (leftmost == 0 &&
        (rule.inkReachesLastColumn ? rightmost == lastColumn : rightmost < lastColumn)) {
        return true;
    }
    error = rule.inkReachesLastColumn
                ? "ink should reach from its first column to its last"
                : "ink should start in its first column and leave its last column blank";
    return false;
}

bool MakeGlyph(RunFaceSize face, const RunFaceSource& source, const GlyphArt& art,
               MadeRunGlyph& made, std::string& error) {
    const RunGlyphRule* rule = FindRunGlyphRule(art.codes.front());
    if (rule == nullptr) {
        error = "no run-length glyph has the code " + Hex(art.codes.front());
        return false;
    }
    made.rule = rule;
    const std::set<int> codes(art.codes.begin(), art.codes.end());
    if (codes != std::set<int>(rule->codes.begin(), rule->codes.end()) ||
        codes.size() != art.codes.size()) {
        std::string wanted;
        for (const int code : rule->codes) {
            wanted += " " + Hex(code);
        }
        error = "it serves the codes" + wanted;
        return false;
    }
    if (art.header.size() != 3) {
        error = "a header of 3 values: first column, top row, last column";
        return false;
    }
    const int unit = source.unitSize;
    const RunGlyphHeader header{art.header[0] * unit, art.header[1] * unit,
                                (art.header[2] + 1) * unit - 1};
    const RunGlyphHeader& wanted = rule->header[face];
    if (header.firstColumn != wanted.firstColumn || header.topRow != wanted.topRow ||
        header.lastColumn != wanted.lastColumn) {
        error = "header " + HeaderText(header) + ", the " + RunFaceConstantsOf(face).name +
                " face wants " + HeaderText(wanted);
        return false;
    }
    if (art.rows.empty()) {
        error = "no rows drawn";
        return false;
    }
    if (static_cast<int>(art.rows.front().size()) != art.header[2] - art.header[0] + 1) {
        error = "rows " + std::to_string(art.rows.front().size()) +
                " wide, the header wants them from its first to its last column";
        return false;
    }
    std::vector<std::string> pixels = art.rows;
    if (unit > 1 && !FinishUnits(art.rows, unit, pixels, error)) {
        return false;
    }
    if (!InkRowsKeepTheRule(pixels, header.topRow, rule->inkRows[face])) {
        error = "ink in rows " + SpansText(InkSpans(pixels, header.topRow)) + ", the " +
                RunFaceConstantsOf(face).name + " face wants " + SpansText(rule->inkRows[face]);
        return false;
    }
    if (!InkColumnsKeepTheRule(pixels, *rule, error)) {
        return false;
    }
    const RunGlyphDrawing drawing{header.firstColumn, header.topRow, header.lastColumn, pixels};
    if (!EncodeRunGlyph(drawing, made.glyph, error)) {
        return false;
    }
    // The string must draw exactly the drawing: its own decoder is the proof.
    std::vector<std::string> drawn = DecodeRunGlyph(made.glyph).rows;
    for (std::string& row : pixels) {
        std::replace(row.begin(), row.end(), KeptApartMark, '.');
    }
    while (!pixels.empty() && pixels.back().find('X') == std::string::npos) {
        pixels.pop_back();
    }
    if (drawn != pixels) {
        error = "its glyph string does not draw its drawing";
        return false;
    }
    return true;
}

std::string GlyphVariable(const RunGlyphRule& rule) {
    return "Glyph" + Hex(rule.codes.front()).substr(2);
}

} // namespace

const std::vector<RunFaceSource>& RunFaceSources(RunFaceSize face) {
    static const std::vector<RunFaceSource> sources[RunFaceSizes] = {
        {{"tools/glyphs/run_small.txt", 1}},
        {{"tools/glyphs/run_medium_large_units.txt", 2},
         {"tools/glyphs/run_medium_off_grid.txt", 1}},
        {{"tools/glyphs/run_medium_large_units.txt", 5},
         {"tools/glyphs/run_large_off_grid.txt", 1}},
    };
    return sources[face];
}

std::string RunFaceTablePath(RunFaceSize face) {
    return std::string("fonts/run_faces_") + RunFaceConstantsOf(face).name + ".cpp";
}

bool ReadRunFaceSources(const std::string& root, RunFaceSize face, std::vector<std::string>& texts,
                        std::string& error) {
    texts.clear();
    for (const RunFaceSource& source : RunFaceSources(face)) {
        std::ifstream in(root + "/" + source.path, std::ios::binary);
        std::ostringstream text;
        if (in.is_open()) {
            text << in.rdbuf();
        }
        if (!in.is_open() || in.bad()) {
            error = source.path + ": cannot be read";
            return false;
        }
        texts.push_back(text.str());
    }
    return true;
}

bool MakeRunFace(RunFaceSize face, const std::vector<std::string>& texts,
                 std::vector<MadeRunGlyph>& glyphs, std::string& error) {
    const std::vector<RunFaceSource>& sources = RunFaceSources(face);
    if (texts.size() != sources.size()) {
        error = "the " + std::string(RunFaceConstantsOf(face).name) + " face is drawn in " +
                std::to_string(sources.size()) + " files";
        return false;
    }
    glyphs.clear();
    std::set<int> made;
    for (std::size_t file = 0; file < sources.size(); ++file) {
        const RunFaceSource& source = sources[file];
        std::vector<GlyphArt> arts;
        std::string why;
        if (!ReadGlyphArtWithMarks(texts[file], MarksOf(source), arts, why)) {
            error = source.path + " " + why;
            return false;
        }
        for (const GlyphArt& art : arts) {
            const std::string where = source.path + " line " + std::to_string(art.line) +
                                      ": glyph " + Hex(art.codes.front());
            MadeRunGlyph glyph;
            if (!MakeGlyph(face, source, art, glyph, why)) {
                error = where + (glyph.rule ? " (" + glyph.rule->name + ")" : "") + ": " + why;
                return false;
            }
            if (!made.insert(art.codes.front()).second) {
                error = where + " (" + glyph.rule->name + "): drawn twice";
                return false;
            }
            glyphs.push_back(glyph);
        }
    }
    for (const RunGlyphRule& rule : RunGlyphRules()) {
        if (made.count(rule.codes.front()) == 0) {
            error = "glyph " + Hex(rule.codes.front()) + " (" + rule.name +
                    ") is not drawn for the " + RunFaceConstantsOf(face).name + " face";
            return false;
        }
    }
    std::sort(glyphs.begin(), glyphs.end(), [](const MadeRunGlyph& a, const MadeRunGlyph& b) {
        return a.rule->codes.front() < b.rule->codes.front();
    });
    return true;
}

std::string RunFaceTableText(RunFaceSize face, const std::vector<MadeRunGlyph>& glyphs) {
    const RunFaceConstants& constants = RunFaceConstantsOf(face);
    std::string sourceNames;
    for (const RunFaceSource& source : RunFaceSources(face)) {
        sourceNames += (sourceNames.empty() ? "" : " and ") + source.path;
    }
    std::ostringstream out;
    out << "// generated from " << sourceNames << " by tools/make_run_faces.cpp; do not edit\n"
        << "// clang-format off\n"
        << "#include \"fonts/run_face.h\"\n\n"
        << "namespace {\n\n";
    std::vector<std::string> map(256, "nullptr");
    for (const MadeRunGlyph& glyph : glyphs) {
        out << "const char " << GlyphVariable(*glyph.rule)
            << "[] = " << GlyphStringLiteral(glyph.glyph) << "; // " << glyph.rule->name << "\n";
        for (const int code : glyph.rule->codes) {
            map[static_cast<std::size_t>(code)] = GlyphVariable(*glyph.rule);
        }
    }
    out << "\n} // namespace\n\n"
        << "const RunFace " << constants.variableName << " = {\n"
        << "    {\n";
    for (int code = 0; code < 256; code += 8) {
        out << "        /* " << Hex(code) << " */";
        for (int i = code; i < code + 8; ++i) {
            out << " " << map[static_cast<std::size_t>(i)] << ",";
        }
        out << "\n";
    }
    out << "    },\n"
        << "    " << GlyphStringLiteral(constants.defaultGlyph) << ",\n"
        << "    " << constants.dotlessIMarkShift << ",\n"
        << "    " << constants.aeOverlap << ",\n"
        << "};\n";
    return out.str();
}
