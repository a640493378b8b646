// Linux: the data installed by the prefix's layout, ../share/levorne from the program's
// folder, found through the kernel's link to the running program; names looked up in any
// case of letters.
#include "platform/files/data_folder.h"

#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#ifndef LEVORNE_INSTALLED_DATA_DIR
#define LEVORNE_INSTALLED_DATA_DIR "/usr/local/share/levorne"
#endif
// The data folder seen from the folder of the installed program.
#ifndef LEVORNE_DATA_FROM_PROGRAM
#define LEVORNE_DATA_FROM_PROGRAM "../share/levorne"
#endif

namespace {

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

bool PathExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string FilePathInFolder(const std::string& folder, const std::string& name) {
    const std::string exact = folder + "/" + name;
    if (PathExists(exact) || name.find('/') != std::string::npos) {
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

std::string RunningProgramFolder(const char* argv0) {
    const std::string running = LinkTarget("/proc/self/exe");
    if (!running.empty()) {
        return FolderOfProgramPath(running);
    }
    return argv0 == nullptr ? std::string() : FolderOfProgramPath(argv0);
}

std::vector<std::string> DataFoldersBesideProgram(const std::string& programFolder) {
    return {programFolder + "/" + LEVORNE_DATA_FROM_PROGRAM};
}

std::string ConfiguredDataFolder() {
    return LEVORNE_INSTALLED_DATA_DIR;
}

std::string FolderAsShown(const std::string& folder) {
    return folder;
}
