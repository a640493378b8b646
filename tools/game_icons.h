#pragma once
// The program's icon at the sizes of the desktop's icon theme, drawn from the game's own
// scene: the figure on the gallows as the game shows it, its head alone at the small sizes.
// The page's icons, for a phone's home screen, are drawn from the same scene.
#include <cstdint>
#include <string>
#include <vector>

extern const int GameIconSizes[8];

struct GameIcon {
    int size = 0;
    // size * size palette indices of the screen's palette.
    std::vector<std::uint8_t> pixels;
    // Colour 0 is left see-through; an opaque icon keeps it black.
    bool transparentBlack = true;
};

// Draws the scene from the pictures of the current data folder and shrinks it to size.
GameIcon MakeGameIcon(int size);
// The icon's file name: "levorne-SIZE.png".
std::string GameIconFileName(int size);
// Writes the icon as an indexed PNG with the screen's palette.
bool WriteGameIcon(const std::string& path, const GameIcon& icon, std::string& error);

// The icons a web app manifest names: any icon of 192 and 512 pixels, and a maskable one that
// a phone may cut to a circle or a rounded square, so its figure keeps inside the middle; and
// the home screen icon of iOS, which rounds its corners itself and fills what is see-through
// with its own colour: the figure to the edges, on opaque black.
enum class PageIconLook { Any, Maskable, ToTheEdge };
struct PageIconKind {
    const char* fileName;
    int size;
    PageIconLook look;
};
extern const PageIconKind PageIcons[4];
GameIcon MakePageIcon(const PageIconKind& kind);
