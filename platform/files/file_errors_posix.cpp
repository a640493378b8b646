// The DOS error numbers from the errno of a failed open, read or close.
#include "platform/files/file_errors.h"

#include <cerrno>
#include <unistd.h>

namespace {

// For "data/ALPHA.TXT" this tests "data"; a bare "ALPHA.TXT" tests the current folder.
bool FolderExists(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    return access(folder.c_str(), F_OK) == 0;
}

} // namespace

int DosErrorOfFailure(const std::string& path) {
    // Call this before anything else can change errno; the value is taken here, ahead of the
    // access call in FolderExists.
    switch (errno) {
    case ENOENT:
        // ENOENT covers a missing file and a missing folder alike, so the folder is tested.
        return FolderExists(path) ? FileNotFound : PathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return PathNotFound;
    case EMFILE:
    case ENFILE:
        return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return FileAccessDenied;
    default:
        return DiskReadError;
    }
}
