#pragma once
// The PC speaker over SDL audio: a square wave whose changes are placed sample by sample.
#include <cstdint>

void OpenSdlSpeaker();
void CloseSdlSpeaker();
void SetSdlTone(unsigned hz, std::uint64_t atUs);
