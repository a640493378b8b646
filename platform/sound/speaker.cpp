// Every change is logged with the program's clock and handed to the devices with that moment.
#include "platform/sound/speaker.h"

#include "platform/devices.h"
#include "platform/sound/tone_log.h"
#include "platform/timer/timer.h"

namespace {

bool Sounding = false;
bool DeviceOpen = false;

void ChangeTone(unsigned hz) {
    const std::uint64_t nowUs = ProgramTimeUs();
    LogTone(nowUs, hz);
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

void OpenSpeaker(bool mute) {
    if (mute) {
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
