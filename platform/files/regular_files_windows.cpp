// Only regular files are read as data: a folder is refused by the open itself, a pipe, a
// console or a device such as NUL by its type, all as access denied. The handle becomes a C
// runtime descriptor, so that the readers above are the same code as on Linux; the Windows
// error of a failure is left in _doserrno, where file_errors_windows.cpp finds it.
#include "platform/files/regular_files.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/system/windows_paths.h"

namespace {

int ErrnoFor(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    default:
        return EACCES;
    }
}

int Refuse(DWORD error, int errnoValue) {
    _doserrno = error;
    errno = errnoValue;
    return -1;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

int OpenFileToRead(const std::string& path, bool onlyRegular) {
    const std::wstring wide = WidePath(path);
    // Others may go on reading, writing, renaming or deleting the file meanwhile, as on Linux.
    const HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A folder cannot be opened as a file: access denied, which a script reports as a
        // folder, as on Linux.
        if (error == ERROR_ACCESS_DENIED && !onlyRegular && IsFolder(wide)) {
            return Refuse(error, EISDIR);
        }
        return Refuse(error, ErrnoFor(error));
    }
    if (onlyRegular && GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return Refuse(ERROR_ACCESS_DENIED, EACCES);
    }
    const int descriptor =
        _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        return Refuse(ERROR_TOO_MANY_OPEN_FILES, EMFILE);
    }
    return descriptor;
}

ssize_t ReadResuming(int descriptor, void* buffer, std::size_t count) {
    const unsigned chunk = count > INT_MAX ? INT_MAX : static_cast<unsigned>(count);
    // No signal interrupts a read on Windows: a stop ends the program from its own thread,
    // though this read waits for a pipe that never ends.
    return _read(descriptor, buffer, chunk);
}
