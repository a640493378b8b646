#pragma once
// The PC speaker as a Web Audio oscillator, each change scheduled on the audio clock.
#include <cstdint>

void OpenBrowserSpeaker();
void CloseBrowserSpeaker();
void SetBrowserTone(unsigned hz, std::uint64_t atUs);
