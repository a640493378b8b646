#include "platform/files/whole_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file that a link names, so that the link stays and its file is replaced.
std::string LinkedFile(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return path;
    }
    std::string file = resolved;
    std::free(resolved);
    return file;
}

} // namespace

bool BeginWholeFile(WholeFile& file, const std::string& path) {
    file = WholeFile{};
    file.target = path;
    struct stat status {};
    const bool exists = stat(path.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        // A folder is refused here, as any open for writing refuses it.
        file.handle = std::fopen(path.c_str(), "wb");
        return file.handle != nullptr;
    }
    if (exists) {
        // A file the player may not write stays as it is, though its folder is writable.
        if (access(path.c_str(), W_OK) != 0) {
            return false;
        }
        file.target = LinkedFile(path);
    }
    const auto slash = file.target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : file.target.substr(0, slash + 1);
    std::string temporary = folder + "." + file.target.substr(folder.size()) + ".XXXXXX";
    BeginMakingUnfinishedFile();
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        EndMakingUnfinishedFile("");
        errno = error;
        return false;
    }
    // The permissions of any new file, where mkostemp gives only the owner's.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
    file.handle = fdopen(descriptor, "wb");
    if (file.handle == nullptr) {
        const int error = errno;
        close(descriptor);
        unlink(temporary.c_str());
        EndMakingUnfinishedFile("");
        errno = error;
        return false;
    }
    file.temporary = temporary;
    EndMakingUnfinishedFile(temporary);
    return true;
}

int GiveWholeFileItsName(const WholeFile& file) {
    return rename(file.temporary.c_str(), file.target.c_str()) != 0 ? errno : 0;
}

void RemoveUnfinishedFile(const WholeFile& file) {
    unlink(file.temporary.c_str());
}
