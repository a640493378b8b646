#include "platform/system/windows_paths.h"

#include <windows.h>

#include <vector>

std::wstring WideFromUtf8(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8FromWide(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

namespace {

// A relative path (from the current folder or the current drive's root) is as long as the
// full path it stands for, which is what the 260-character limit counts.
bool IsRelative(const std::wstring& path) {
    const bool fromDriveRoot =
        path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
    const bool fromServer = path.rfind(L"\\\\", 0) == 0 || path.rfind(L"//", 0) == 0;
    return !fromDriveRoot && !fromServer;
}

} // namespace

std::wstring WidePath(const std::string& path) {
    std::wstring wide = WideFromUtf8(path);
    if (wide.rfind(L"\\\\?\\", 0) == 0 || (wide.size() < MAX_PATH && !IsRelative(wide))) {
        return wide;
    }
    // The prefix turns off the API's own clean-up of the path (slashes, "." and ".."), so
    // the full path is made first, which does it.
    const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0) {
        return wide;
    }
    std::vector<wchar_t> full(needed);
    const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) {
        return wide;
    }
    std::wstring absolute(full.data(), length);
    if (absolute.size() < MAX_PATH) {
        return wide;
    }
    if (absolute.rfind(L"\\\\", 0) == 0) {
        // \\server\share\... is \\?\UNC\server\share\...
        return L"\\\\?\\UNC\\" + absolute.substr(2);
    }
    return L"\\\\?\\" + absolute;
}
