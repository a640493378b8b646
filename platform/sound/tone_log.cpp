#include "platform/sound/tone_log.h"

#include <pthread.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/output_files.h"
#include "platform/system/message_line.h"
#include "platform/system/stop_signals.h"

namespace {

// The game's thread writes the log; a stop signal's thread may end it (EndToneLogAtOnce) at
// any moment, under this lock. Nothing here is destroyed at exit, so that thread may still
// use it while the game's thread runs exit().
pthread_mutex_t ToneLogLock = PTHREAD_MUTEX_INITIALIZER;
std::FILE* ToneLog = nullptr;
std::string& ToneLogPath = *new std::string;
// Why the tone log could not be written whole; empty while it could.
std::string& ToneLogFault = *new std::string;
bool FaultReported = false;
unsigned LastHz = 0;

struct HoldToneLog {
    HoldToneLog() { pthread_mutex_lock(&ToneLogLock); }
    ~HoldToneLog() { pthread_mutex_unlock(&ToneLogLock); }
    HoldToneLog(const HoldToneLog&) = delete;
    HoldToneLog& operator=(const HoldToneLog&) = delete;
};

// Under the lock.
void WriteChange(std::uint64_t nowUs, unsigned hz) {
    if (ToneLog == nullptr) {
        return;
    }
    LastHz = hz;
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

// Under the lock: says once that the log was not written whole.
bool ReportFault() {
    if (ToneLogFault.empty()) {
        return false;
    }
    if (!FaultReported) {
        FaultReported = true;
        WriteLine(stderr, "levorne: cannot write the tone log " + Printable(ToneLogPath) + ": " +
                              ToneLogFault);
    }
    return true;
}

} // namespace

bool OpenToneLog(const std::string& path, std::string& error) {
    if constexpr (OutputNamesCanBeDevices) {
        const std::string refused = OutputNameRefused(path);
        if (!refused.empty()) {
            error = "cannot write the tone log " + Printable(path) + ": " + refused;
            return false;
        }
    }
    std::FILE* log = nullptr;
    // A FIFO's open waits for a reader; a stop signal meanwhile ends the program.
    while ((log = OpenOutputFile(path)) == nullptr && errno == EINTR) {
        EndIfStopSignalled();
    }
    if (log == nullptr) {
        error = "cannot write the tone log " + Printable(path) + ": " + std::strerror(errno);
        return false;
    }
    const HoldToneLog hold;
    ToneLogPath = path;
    ToneLog = log;
    return true;
}

void LogTone(std::uint64_t nowUs, unsigned hz) {
    const HoldToneLog hold;
    WriteChange(nowUs, hz);
}

bool ToneLogFailed() {
    const HoldToneLog hold;
    return !ToneLogFault.empty();
}

bool CloseToneLog() {
    const HoldToneLog hold;
    if (ToneLog != nullptr) {
        if (std::fclose(ToneLog) != 0 && ToneLogFault.empty()) {
            ToneLogFault = std::strerror(errno);
        }
        ToneLog = nullptr;
    }
    return !ReportFault();
}

bool EndToneLogAtOnce(std::uint64_t nowUs, int& exitCode) {
    if (pthread_mutex_trylock(&ToneLogLock) != 0) {
        return false;
    }
    // Kept locked: nothing may follow the last silence.
    if (LastHz != 0) {
        WriteChange(nowUs, 0);
    }
    if (ReportFault()) {
        exitCode = ToneLogNotWritten;
    }
    return true;
}
