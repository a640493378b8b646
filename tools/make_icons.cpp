// Writes the program's icons, levorne-16.png to levorne-256.png, drawn from the pictures of
// a data folder (the repository's data/) into another folder (packaging/icons/), the page's
// icons into a third (platform/browser/page/icons/), and the Windows build's icon file with
// the same drawings (packaging/windows/levorne.ico).
#include <iostream>
#include <string>
#include <vector>

#include "platform/files/data_folder.h"
#include "tools/game_icons.h"
#include "tools/windows_icon.h"

namespace {

bool Write(const std::string& path, const GameIcon& icon) {
    std::string error;
    if (!WriteGameIcon(path, icon, error)) {
        std::cerr << path << ": " << error << std::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make_icons DATA_DIRECTORY ICON_DIRECTORY PAGE_ICON_DIRECTORY "
                     "WINDOWS_ICON_FILE"
                  << std::endl;
        return 2;
    }
    SetDataDirectory(argv[1]);
    for (const int size : GameIconSizes) {
        if (!Write(std::string(argv[2]) + "/" + GameIconFileName(size), MakeGameIcon(size))) {
            return 1;
        }
    }
    for (const PageIconKind& kind : PageIcons) {
        if (!Write(std::string(argv[3]) + "/" + kind.fileName, MakePageIcon(kind))) {
            return 1;
        }
    }
    std::vector<GameIcon> windowsIcons;
    for (const int size : WindowsIconSizes) {
        windowsIcons.push_back(MakeGameIcon(size));
    }
    std::string error;
    if (!WriteWindowsIcon(argv[4], windowsIcons, error)) {
        std::cerr << argv[4] << ": " << error << std::endl;
        return 1;
    }
    return 0;
}
