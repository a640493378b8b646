// The PC speaker over whichever devices were chosen, and the tone log beside it: every
// change is logged with the program's clock and handed to the devices with that moment.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "platform/devices.h"
#include "platform/options.h"
#include "platform/printable.h"
#include "platform/speaker.h"
#include "platform/speaker_device.h"
#include "platform/timer.h"

namespace {

std::FILE* ToneLog = nullptr;
bool Sounding = false;
bool DeviceOpen = false;

void ChangeTone(unsigned hz) {
    const std::uint64_t nowUs = ProgramTimeUs();
    if (ToneLog != nullptr) {
        std::fprintf(ToneLog, "%llu %u\n", static_cast<unsigned long long>(nowUs / 1000), hz);
        std::fflush(ToneLog);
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
    ToneLog = std::fopen(path.c_str(), "w");
    if (ToneLog == nullptr) {
        error = "cannot write the tone log " + Printable(path) + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void CloseToneLog() {
    if (ToneLog != nullptr) {
        std::fclose(ToneLog);
        ToneLog = nullptr;
    }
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
    CloseToneLog();
}
