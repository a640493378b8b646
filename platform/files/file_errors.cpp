#include "platform/files/file_errors.h"

#include <cerrno>
#include <unistd.h>

#include "platform/system/message_line.h"
#include "platform/system/program_end.h"

namespace {

bool FolderExists(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    return access(folder.c_str(), F_OK) == 0;
}

const char* DosErrorText(int code) {
    switch (code) {
    case FileNotFound:
        return "file not found";
    case PathNotFound:
        return "path not found";
    case TooManyOpenFiles:
        return "too many open files";
    case FileAccessDenied:
        return "file access denied";
    case FileNotOpen:
        return "file not open";
    default:
        return "disk read error";
    }
}

} // namespace

int DosErrorFor(int error, const std::string& path) {
    switch (error) {
    case ENOENT:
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

void FatalFileError(int code, const std::string& name) {
    WriteLine(stdout,
              "Runtime error " + std::to_string(code) + ": " + DosErrorText(code) + ": " + name);
    EndProgram(code);
}
