// Writes the glyph tables of the three run-length faces from their drawings:
//   make_run_faces SOURCE_ROOT [OUTPUT_ROOT]
// reads tools/glyphs/run_*.txt under SOURCE_ROOT and writes fonts/run_faces_*.cpp under
// OUTPUT_ROOT (SOURCE_ROOT when not given). A drawing that breaks its glyph's rule stops it with
// one line naming the file, the line and the glyph, and nothing is written.
#include "tools/run_face_maker.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_run_faces SOURCE_ROOT [OUTPUT_ROOT]\n");
        return 2;
    }
    const std::string sourceRoot = argv[1];
    const std::string outputRoot = argc == 3 ? argv[2] : sourceRoot;
    std::string tables[RunFaceSizes];
    for (int face = 0; face < RunFaceSizes; ++face) {
        const RunFaceSize size = static_cast<RunFaceSize>(face);
        std::vector<std::string> texts;
        std::vector<MadeRunGlyph> glyphs;
        std::string error;
        if (!ReadRunFaceSources(sourceRoot, size, texts, error) ||
            !MakeRunFace(size, texts, glyphs, error)) {
            std::fprintf(stderr, "make_run_faces: %s\n", error.c_str());
            return 1;
        }
        tables[face] = RunFaceTableText(size, glyphs);
        const MadeRunGlyph* longest = &glyphs.front();
        for (const MadeRunGlyph& glyph : glyphs) {
            longest = glyph.glyph.size() > longest->glyph.size() ? &glyph : longest;
        }
        std::printf("%s face: %zu glyphs, longest %zu bytes (%s)\n", RunFaceConstantsOf(size).name,
                    glyphs.size(), longest->glyph.size(), longest->rule->name.c_str());
    }
    for (int face = 0; face < RunFaceSizes; ++face) {
        const std::string path =
            outputRoot + "/" + RunFaceTablePath(static_cast<RunFaceSize>(face));
        std::ofstream out(path, std::ios::binary);
        out << tables[face];
        if (!out.flush()) {
            std::fprintf(stderr, "make_run_faces: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
