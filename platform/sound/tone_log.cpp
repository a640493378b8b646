#include "platform/sound/tone_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system/message_line.h"

namespace {

std::FILE* ToneLog = nullptr;
std::string ToneLogPath;
// Why the tone log could not be written whole; empty while it could.
std::string ToneLogFault;

} // namespace

bool OpenToneLog(const std::string& path, std::string& error) {
    ToneLogPath = path;
    ToneLog = std::fopen(path.c_str(), "w");
    if (ToneLog == nullptr) {
        error = "cannot write the tone log " + Printable(path) + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void LogTone(std::uint64_t nowUs, unsigned hz) {
    if (ToneLog == nullptr) {
        return;
    }
    const bool written =
        std::fprintf(ToneLog, "%llu %u\n", static_cast<unsigned long long>(nowUs / 1000), hz) > 0 &&
        std::fflush(ToneLog) == 0;
    if (!written) {
        // Nothing more is written: a log with a gap would be a wrong record.
        ToneLogFault = std::strerror(errno);
        std::fclose(ToneLog);
        ToneLog = nullptr;
    }
}

bool ToneLogFailed() {
    return !ToneLogFault.empty();
}

bool CloseToneLog() {
    if (ToneLog != nullptr) {
        if (std::fclose(ToneLog) != 0 && ToneLogFault.empty()) {
            ToneLogFault = std::strerror(errno);
        }
        ToneLog = nullptr;
    }
    if (ToneLogFault.empty()) {
        return true;
    }
    WriteLine(stderr,
              "levorne: cannot write the tone log " + Printable(ToneLogPath) + ": " + ToneLogFault);
    ToneLogFault.clear();
    return false;
}
