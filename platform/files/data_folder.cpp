// The data folder of an installed game is found from the program's own place first, so
// that an install copied or moved to another prefix still finds the data beside it.
#include "platform/files/data_folder.h"

#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <vector>

#ifndef LEVORNE_INSTALLED_DATA_DIR
#define LEVORNE_INSTALLED_DATA_DIR "/usr/local/share/levorne"
#endif
// The data folder seen from the folder of the installed program.
#ifndef LEVORNE_DATA_FROM_PROGRAM
#define LEVORNE_DATA_FROM_PROGRAM "../share/levorne"
#endif

namespace {

std::string TheDataDirectory = ".";

bool HoldsData(const std::string& folder) {
    return !folder.empty() && access(FilePathInFolder(folder, "ALPHA.TXT").c_str(), F_OK) == 0;
}

// The target of a symbolic link, however long; empty when it cannot be read.
std::string LinkTarget(const char* link) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink(link, buffer.data(), buffer.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

void SetDataDirectory(const std::string& directory) {
    TheDataDirectory = directory;
}

std::string FilePathInFolder(const std::string& folder, const std::string& name) {
    const std::string exact = folder + "/" + name;
    if (access(exact.c_str(), F_OK) == 0 || name.find('/') != std::string::npos) {
        return exact;
    }
    DIR* entries = opendir(folder.c_str());
    if (entries == nullptr) {
        return exact;
    }
    std::string found = exact;
    while (const dirent* entry = readdir(entries)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = folder + "/" + entry->d_name;
            break;
        }
    }
    closedir(entries);
    return found;
}

std::string DataFilePath(const std::string& name) {
    return FilePathInFolder(TheDataDirectory, name);
}

std::string ChooseDataFolder(const DataFolderPlaces& places) {
    if (!places.given.empty()) {
        return places.given;
    }
    for (const std::string* place : {&places.current, &places.besideProgram, &places.configured}) {
        if (HoldsData(*place)) {
            return *place;
        }
    }
    return places.current;
}

std::string FolderOfProgramPath(const std::string& programPath) {
    const auto slash = programPath.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    return slash == 0 ? "/" : programPath.substr(0, slash);
}

std::string RunningProgramFolder(const char* argv0) {
    const std::string running = LinkTarget("/proc/self/exe");
    if (!running.empty()) {
        return FolderOfProgramPath(running);
    }
    return argv0 == nullptr ? std::string() : FolderOfProgramPath(argv0);
}

std::string FindDataFolder(const std::string& given, const char* argv0) {
    DataFolderPlaces places;
    places.given = given;
    places.current = ".";
    const std::string programFolder = RunningProgramFolder(argv0);
    if (!programFolder.empty()) {
        places.besideProgram = programFolder + "/" + LEVORNE_DATA_FROM_PROGRAM;
    }
    places.configured = LEVORNE_INSTALLED_DATA_DIR;
    return ChooseDataFolder(places);
}
