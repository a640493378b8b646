#pragma once
// The SDL backend: a window and SDL audio on the real clock.
#include <cstdint>
#include <string>

#include "platform/devices.h"

struct SDL_Window;

const Devices& SdlDevices();

// The pieces of the table, one file each.
std::uint64_t SdlNowUs();
void StartSdl();
// Before SDL starts a thread: a stop signal ends the program from a thread of its own.
void WatchStopSignalsForSdl();
void EndSdl();

// The video driver SDL is to use, unless SDL_VIDEODRIVER names one: the display's own.
void ChooseSdlVideoDriver();
// How long before a deadline SDL's event wait must stop so as not to end after it; the
// rest of the wait is slept exactly.
extern const std::uint64_t SdlEventWaitMarginUs;
void OpenSdlScreen();
void CloseSdlScreen();
void PresentSdlScreenIfChanged();
void SetSdlPointerVisible(bool visible);
void SetSdlTitle(const std::string& title);
void ToggleSdlFullscreen();
void WaitForSdlEvents(std::uint64_t untilUs);

// Between the screen, its title and its events.
bool SdlWindowOpen();
SDL_Window* SdlWindow(); // nullptr until the screen is opened
// Draws the whole screen and its black bars: the window was exposed or resized.
void PresentWholeSdlScreen();
// A point of the window in screen pixels; a point in the black bars lands off the screen.
void WindowToScreen(int windowX, int windowY, int& x, int& y);

void OpenSdlSpeaker();
void CloseSdlSpeaker();
void SetSdlTone(unsigned hz, std::uint64_t atUs);
