// Writes the program's icons, levorne-16.png to levorne-256.png, drawn from the pictures of
// a data folder (the repository's data/) into another folder (packaging/icons/).
#include <iostream>
#include <string>

#include "platform/files/data_folder.h"
#include "tools/game_icons.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_icons DATA_DIRECTORY OUTPUT_DIRECTORY" << std::endl;
        return 2;
    }
    SetDataDirectory(argv[1]);
    for (const int size : GameIconSizes) {
        const std::string path = std::string(argv[2]) + "/" + GameIconFileName(size);
        std::string error;
        if (!WriteGameIcon(path, MakeGameIcon(size), error)) {
            std::cerr << path << ": " << error << std::endl;
            return 1;
        }
    }
    return 0;
}
