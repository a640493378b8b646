// Turns a shaded face's pixel art into its glyph table under fonts/:
//   make_shade_faces SOURCE_DIR small|large
// Refuses, with one line and exit code 1, art that breaks the face's headers or the format.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/shade_face_source.h"

namespace {

bool ReadWhole(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

int Refuse(const std::string& why) {
    std::fprintf(stderr, "make_shade_faces: %s\n", why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return Refuse("usage: make_shade_faces SOURCE_DIR small|large");
    }
    const std::string sourceDir = argv[1];
    const ShadeFaceTables* face = FindShadeFaceTables(argv[2]);
    if (face == nullptr) {
        return Refuse(std::string("no shaded face called ") + argv[2]);
    }
    std::string art;
    if (!ReadWhole(sourceDir + "/" + face->artPath, art)) {
        return Refuse("cannot read " + face->artPath);
    }
    std::string source, error;
    if (!MakeShadeFaceSource(*face, art, source, error)) {
        return Refuse(error);
    }
    std::ofstream out(sourceDir + "/" + face->tablePath, std::ios::binary);
    out << source;
    out.close();
    if (!out) {
        return Refuse("cannot write " + face->tablePath);
    }
    return 0;
}
