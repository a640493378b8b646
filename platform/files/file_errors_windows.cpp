// The DOS error numbers from Windows's own error of a failed open, read or close, which
// keeps DOS's numbers: 2 file not found, 3 path not found, 4 too many open files, 5 access
// denied. The C runtime leaves it in _doserrno, and so does the regular-file reader.
#include "platform/files/file_errors.h"

#include <windows.h>

#include <cstdlib>

int DosErrorOfFailure(const std::string&) {
    switch (_doserrno) {
    case ERROR_FILE_NOT_FOUND:
        return FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return PathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES:
        return TooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileAccessDenied;
    default:
        return DiskReadError;
    }
}
