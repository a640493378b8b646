#pragma once
// Makes the glyph tables of the run-length faces from their drawings under tools/glyphs: reads
// the drawings, finishes the unit drawings for the medium and large faces, holds every glyph to its
// rule and writes the C++ table each face is compiled from.
#include "tools/run_face_rules.h"

#include <string>
#include <vector>

// One drawing file of a face, named from the top of the source tree.
struct RunFaceSource {
    std::string path;
    int unitSize; // pixels per drawn square: 1 for pixel art
};

// The drawings of a face, in the order they are read.
const std::vector<RunFaceSource>& RunFaceSources(RunFaceSize face);
// The generated table of a face, named from the top of the source tree.
std::string RunFaceTablePath(RunFaceSize face);

struct MadeRunGlyph {
    const RunGlyphRule* rule = nullptr;
    std::string glyph;
};

// Reads the face's drawings from under root; false with a one-line reason.
bool ReadRunFaceSources(const std::string& root, RunFaceSize face, std::vector<std::string>& texts,
                        std::string& error);

// texts: the contents of RunFaceSources(face), in order. Every glyph ordered by its own code, or
// false with a one-line reason naming the file, the line and the glyph.
bool MakeRunFace(RunFaceSize face, const std::vector<std::string>& texts,
                 std::vector<MadeRunGlyph>& glyphs, std::string& error);

// The C++ source of the face's table.
std::string RunFaceTableText(RunFaceSize face, const std::vector<MadeRunGlyph>& glyphs);
