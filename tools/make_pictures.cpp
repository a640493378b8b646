// Writes the five pictures of the hanged figure into a directory (the repository's data/).
#include <cstdio>
#include <fstream>
#include <iostream>

#include "tools/figure_pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_pictures DIRECTORY" << std::endl;
        return 2;
    }
    for (const FigurePicture& picture : MakeFigurePictures()) {
        const std::string path = std::string(argv[1]) + "/" + picture.name;
        // Binary mode keeps Windows from writing each 0x0A byte of the picture as two bytes.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(picture.file.data()),
                  static_cast<std::streamsize>(picture.file.size()));
        // Closing flushes what is still buffered, so the one check below covers opening, writing
        // and flushing. Pictures written before a failure stay.
        out.close();
        if (!out) {
            std::cerr << path << ": cannot be written" << std::endl;
            return 1;
        }
    }
    return 0;
}
