#pragma once
// The window's title: sdl_title_posix.cpp and sdl_title_windows.cpp.
#include <string>

void SetSdlTitle(const std::string& title);
