#pragma once
// The program's icon at the sizes of the desktop's icon theme, drawn from the game's own
// scene: the figure on the gallows as the game shows it, its head alone at the small sizes.
#include <cstdint>
#include <string>
#include <vector>

extern const int GameIconSizes[8];

struct GameIcon {
    int size = 0;
    // size * size palette indices of the screen's palette; 0 is transparent.
    std::vector<std::uint8_t> pixels;
};

// Draws the scene from the pictures of the current data folder and shrinks it to size.
GameIcon MakeGameIcon(int size);
// The icon's file name: "levorne-SIZE.png".
std::string GameIconFileName(int size);
// Writes the icon as an indexed PNG with the screen's palette and colour 0 transparent.
bool WriteGameIcon(const std::string& path, const GameIcon& icon, std::string& error);
