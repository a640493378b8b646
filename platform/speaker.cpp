// The PC speaker over whichever devices were chosen, and the tone log beside it: every
// change is logged with the program's clock and handed to the devices with that moment.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "platform/devices.h"
#include "platform/message_line.h"
#include "platform/options.h"
#include "platform/printable.h"
#include "platform/speaker.h"
#include "platform/speaker_device.h"
#include "platform/timer.h"

namespace {

std::FILE* ToneLog = nullptr;
std::string ToneLogPath;
// Why the tone log could not be written whole; empty while it could.
std::string ToneLogFault;
bool Sounding = false;
bool DeviceOpen = false;

void ChangeTone(unsigned hz) {
    const std::uint64_t nowUs = ProgramTimeUs();
    if (ToneLog != nullptr) {
        const bool written = std::fprintf(ToneLog, "%llu %u\n",
                                          static_cast<unsigned long long>(nowUs / 1000), hz) > 0 &&
                             std::fflush(ToneLog) == 0;
        if (!written) {
            // Nothing more is written: a log with a gap would be a wrong record.
            ToneLogFault = std::strerror(errno);
            std::fclose(ToneLog);
            ToneLog = nullptr;
        }
    }
    if (DeviceOpen) {
        TheDevices().setTone(hz, nowUs);
    }
}

} // namespace

void Sound(unsigned hz) {
    Sounding = true;
    ChangeTone(hz);
}

void NoSound() {
    Sounding = false;
    ChangeTone(0);
}

bool OpenToneLog(const std::string& path, std::string& error) {
    ToneLogPath = path;
    ToneLog = std::fopen(path.c_str(), "w");
    if (ToneLog == nullptr) {
        error = "cannot write the tone log " + Printable(path) + ": " + std::strerror(errno);
        return false;
    }
    return true;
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

void OpenSpeaker() {
    if (Options().mute) {
        return;
    }
    TheDevices().openSpeaker();
    DeviceOpen = true;
}

void SilenceSpeaker() {
    if (Sounding) {
        NoSound();
    }
}

void CloseSpeaker() {
    if (DeviceOpen) {
        TheDevices().closeSpeaker();
        DeviceOpen = false;
    }
}
