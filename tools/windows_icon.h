#pragma once
// The Windows build's icon file, levorne.ico: the game's icons at the sizes Windows shows
// (the Start menu, the taskbar, Explorer's views), each a 16-colour bitmap of the screen's
// palette with a mask for colour 0, which is transparent.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/game_icons.h"

extern const int WindowsIconSizes[7];

// The .ico file's bytes holding the icons in their order.
std::vector<std::uint8_t> WindowsIconFile(const std::vector<GameIcon>& icons);
bool WriteWindowsIcon(const std::string& path, const std::vector<GameIcon>& icons,
                      std::string& error);
