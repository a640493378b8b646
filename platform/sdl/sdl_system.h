#pragma once
// What SDL does its own way on each system: sdl_system_posix.cpp and sdl_system_windows.cpp.
#include <cstdint>

// The video driver SDL is to use, unless SDL_VIDEODRIVER names one: the display's own.
void ChooseSdlVideoDriver();
// How long before a deadline SDL's event wait must stop so as not to end after it; the
// rest of the wait is slept exactly.
extern const std::uint64_t SdlEventWaitMarginUs;
