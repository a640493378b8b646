// Windows: the data beside levorne.exe, in its own folder or in its data subfolder, as the
// zip and the installer lay it out; there is no prefix the program was built for. Windows's
// file systems ignore the case of names themselves. Paths are kept with forward slashes,
// which the Windows API takes as it takes backslashes.
#include "platform/files/data_folder.h"

#include <windows.h>

#include <algorithm>

#include "platform/system/windows_paths.h"

namespace {

std::string WithForwardSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The path of the running program as Windows knows it, without the \\?\ prefix that the
// path may carry when it was started by a long path.
std::string RunningProgramPath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            std::wstring path(buffer.data(), length);
            if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) {
                path = L"\\\\" + path.substr(8);
            } else if (path.rfind(L"\\\\?\\", 0) == 0) {
                path = path.substr(4);
            }
            return Utf8FromWide(path);
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

bool PathExists(const std::string& path) {
    return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string FilePathInFolder(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

std::string RunningProgramFolder(const char* argv0) {
    const std::string running = RunningProgramPath();
    if (!running.empty()) {
        return FolderOfProgramPath(WithForwardSlashes(running));
    }
    return argv0 == nullptr ? std::string() : FolderOfProgramPath(WithForwardSlashes(argv0));
}

std::vector<std::string> DataFoldersBesideProgram(const std::string& programFolder) {
    return {programFolder, programFolder + "/data"};
}

std::string ConfiguredDataFolder() {
    return {};
}

std::string FolderAsShown(const std::string& folder) {
    const std::wstring wide = WidePath(folder);
    std::vector<wchar_t> full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr) + 1);
    const DWORD length =
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    std::wstring shown =
        length == 0 || length >= full.size() ? wide : std::wstring(full.data(), length);
    if (shown.rfind(L"\\\\?\\UNC\\", 0) == 0) {
        shown = L"\\\\" + shown.substr(8);
    } else if (shown.rfind(L"\\\\?\\", 0) == 0) {
        shown = shown.substr(4);
    }
    std::replace(shown.begin(), shown.end(), L'/', L'\\');
    return Utf8FromWide(shown);
}
