// A program started from Explorer has no standard streams (standard_streams_windows.cpp
// opens them on NUL): what is written to them is kept instead, and the last line kept is the
// one a failure ended the program with. The box says what start-up asked it to add.
#include "platform/system/message_line.h"

#include <windows.h>

#include <cerrno>

#include "platform/system/standard_streams.h"
#include "platform/system/windows_paths.h"

namespace {

std::string Unread;

bool ReachesNoOne(std::FILE* out) {
    return (out == stdout && StandardOutputWasClosed()) ||
           (out == stderr && StandardErrorWasClosed());
}

std::string (*Explain)(const std::string& line) = nullptr;

} // namespace

bool WriteText(std::FILE* out, const std::string& text) {
    if (ReachesNoOne(out)) {
        Unread = text;
        errno = EBADF;
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fflush(out) == 0 && written;
}

void ExplainUnreadFailuresWith(std::string (*explain)(const std::string& line)) {
    Explain = explain;
}

void ShowUnreadFailure() {
    std::string line = Unread;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    Unread.clear();
    if (!line.empty()) {
        const std::string text = Explain != nullptr ? Explain(line) : line;
        MessageBoxW(nullptr, WideFromUtf8(text).c_str(), L"Le Vorne",
                    MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    }
}
