// Windows: the new file is made beside the target under a name of its own and takes the
// target's name with MoveFileExW, which replaces a file in place. A target that is no file on
// disk (NUL, a console, a pipe) is written straight into; a read-only one is refused, as
// Windows refuses to write it.
#include "platform/files/whole_file.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <string>

#include "platform/system/windows_paths.h"

namespace {

int ErrnoFor(DWORD error) {
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    default:
        return EIO;
    }
}

// What is at the path now: nothing, a file on disk (read-only or not), a folder or else.
enum class Existing { Nothing, File, ReadOnlyFile, Folder, NoFile };

Existing WhatIsAt(const std::wstring& path) {
    const HANDLE handle =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return Existing::Nothing;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool onDisk = GetFileType(handle) == FILE_TYPE_DISK &&
                        GetFileInformationByHandle(handle, &information) != 0;
    CloseHandle(handle);
    if (!onDisk) {
        return Existing::NoFile;
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return Existing::Folder;
    }
    return (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? Existing::ReadOnlyFile
                                                                         : Existing::File;
}

} // namespace

bool BeginWholeFile(WholeFile& file, const std::string& path) {
    file = WholeFile{};
    file.target = path;
    const std::wstring wide = WidePath(path);
    const Existing existing = WhatIsAt(wide);
    if (existing == Existing::NoFile || existing == Existing::Folder) {
        // A folder is refused here, as any open for writing refuses it.
        file.handle = _wfopen(wide.c_str(), L"wb");
        return file.handle != nullptr;
    }
    if (existing == Existing::ReadOnlyFile) {
        errno = EACCES;
        return false;
    }
    const auto slash = path.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = folder + "." + path.substr(folder.size()) + ".";
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary =
            base + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
        BeginMakingUnfinishedFile();
        const HANDLE handle = CreateFileW(WidePath(temporary).c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            EndMakingUnfinishedFile("");
            if (error == ERROR_FILE_EXISTS) {
                continue;
            }
            errno = ErrnoFor(error);
            return false;
        }
        const int descriptor =
            _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
        file.handle = descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
        if (file.handle == nullptr) {
            if (descriptor < 0) {
                CloseHandle(handle);
            } else {
                _close(descriptor);
            }
            DeleteFileW(WidePath(temporary).c_str());
            EndMakingUnfinishedFile("");
            errno = EMFILE;
            return false;
        }
        file.temporary = temporary;
        EndMakingUnfinishedFile(temporary);
        return true;
    }
    errno = EEXIST;
    return false;
}

int GiveWholeFileItsName(const WholeFile& file) {
    return MoveFileExW(WidePath(file.temporary).c_str(), WidePath(file.target).c_str(),
                       MOVEFILE_REPLACE_EXISTING)
               ? 0
               : ErrnoFor(GetLastError());
}

void RemoveUnfinishedFile(const WholeFile& file) {
    DeleteFileW(WidePath(file.temporary).c_str());
}
