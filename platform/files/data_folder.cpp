// The data folder of an installed game is found from the program's own place first, so
// that an install copied or moved elsewhere still finds the data beside it.
#include "platform/files/data_folder.h"

namespace {

std::string TheDataDirectory = ".";
// The vector is never destroyed, so references to it hold even while the program exits.
std::vector<std::string>& Searched = *new std::vector<std::string>;

// ALPHA.TXT marks a data folder. An empty name is refused, as it would otherwise look in the root
// folder.
bool HoldsData(const std::string& folder) {
    return !folder.empty() && PathExists(FilePathInFolder(folder, "ALPHA.TXT"));
}

} // namespace

void SetDataDirectory(const std::string& directory) {
    TheDataDirectory = directory;
}

std::string DataFilePath(const std::string& name) {
    return FilePathInFolder(TheDataDirectory, name);
}

std::string ChooseDataFolder(const DataFolderPlaces& places) {
    // A given folder is taken unchecked, so a wrong one shows up when its files are opened.
    if (!places.given.empty()) {
        return places.given;
    }
    std::vector<const std::string*> tried = {&places.current};
    for (const std::string& place : places.besideProgram) {
        tried.push_back(&place);
    }
    tried.push_back(&places.configured);
    for (const std::string* place : tried) {
        if (HoldsData(*place)) {
            return *place;
        }
    }
    // With no data found anywhere, the current folder is the answer.
    return places.current;
}

std::string FolderOfProgramPath(const std::string& programPath) {
    const auto slash = programPath.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    // "/usr/bin/game" gives "/usr/bin", "/game" gives "/", and a bare "game" gives an empty
    // string.
    return slash == 0 ? "/" : programPath.substr(0, slash);
}

std::string FindDataFolder(const std::string& given, const char* argv0) {
    const std::string programFolder = RunningProgramFolder(argv0);
    const DataFolderPlaces places = {
        .given = given,
        .current = std::string("."),
        .besideProgram = programFolder.empty() ? std::vector<std::string>()
                                               : DataFoldersBesideProgram(programFolder),
        .configured = ConfiguredDataFolder(),
    };
    // Lists the same places in the same order as ChooseDataFolder tries them; a change to one
    // needs the other. An empty configured folder is left out because HoldsData refuses it.
    Searched.clear();
    if (!given.empty()) {
        Searched.push_back(given);
    } else {
        Searched.push_back(places.current);
        Searched.insert(Searched.end(), places.besideProgram.begin(), places.besideProgram.end());
        if (!places.configured.empty()) {
            Searched.push_back(places.configured);
        }
    }
    return ChooseDataFolder(places);
}

const std::vector<std::string>& DataFoldersSearched() {
    return Searched;
}
