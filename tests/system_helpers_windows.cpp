/*
 * Gives the tests special files, a character converter and process controls through the Windows
 * API. MakeSpecialFile makes a folder on disk, but for a pipe or device it returns another folder,
 * and for a device another name, so callers must open what the record says and not what they
 * passed. A pipe's handle travels in writer as an integer until CloseSpecialFile closes it.
 */
#include "tests/system_helpers.h"

#include <windows.h>

#include <io.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

const std::vector<std::string> SpecialFileKinds = {"folder", "pipe", "device"};

SpecialFile MakeSpecialFile(const std::string& kind, const std::string& folder,
                            const std::string& name, const std::string&) {
    SpecialFile file{folder, name};
    if (kind == "folder") {
        std::filesystem::remove(folder + "/" + name);
        std::filesystem::create_directory(folder + "/" + name);
    } else if (kind == "pipe") {
        // A reader may connect at once; nothing is ever written, so a reader that took it
        // would wait for ever.
        file.folder = "//./pipe";
        // Widens each char by itself, which suits ASCII names.
        const std::wstring path = L"\\\\.\\pipe\\" + std::wstring(name.begin(), name.end());
        const HANDLE pipe = CreateNamedPipeW(path.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE,
                                             PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
        file.writer = pipe == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<long long>(pipe);
    } else {
        file.folder = "//.";
        file.name = "NUL";
    }
    return file;
}

void CloseSpecialFile(SpecialFile& file) {
    if (file.writer >= 0) {
        CloseHandle(reinterpret_cast<HANDLE>(file.writer));
        file.writer = -1;
    }
}

// Windows always has a display; SDL is given a video driver that does not exist.
const std::vector<std::string> WithoutADisplay = {"SDL_VIDEODRIVER=none"};

bool SystemUtf8FromCodePage850(char byte, std::string& utf8) {
    wchar_t wide[2];
    // UTF-16 is the step between: 0x82 becomes U+00E9, then C3 A9 in UTF-8. The flag makes a byte
    // without a character fail with 0.
    const int length = MultiByteToWideChar(850, MB_ERR_INVALID_CHARS, &byte, 1, wide, 2);
    if (length <= 0) {
        return false;
    }
    char out[8];
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide, length, out, sizeof out, nullptr, nullptr);
    utf8.assign(out, static_cast<std::size_t>(bytes > 0 ? bytes : 0));
    return bytes > 0;
}

long PeakMemoryKiB() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    // The peak is counted in bytes here, so it is divided down to KiB.
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

void SetEnvironment(const std::string& name, const std::string& value) {
    _putenv_s(name.c_str(), value.c_str());
}

void EndThisProcessAfter(int seconds) {
    std::thread([seconds] {
        Sleep(static_cast<DWORD>(seconds) * 1000);
        // Ends the process from the side thread without running destructors or exit handlers,
        // which could wait on the hung main thread.
        std::_Exit(14);
    }).detach();
}

void SendOutputToErrorStream() {
    _dup2(_fileno(stderr), _fileno(stdout));
}
