#include "tests/board_pixels.h"

using namespace window_colours;

std::uint32_t PaletteColour(std::uint8_t index) {
    // The standard 16 colours of the PC's screen.
    static const std::uint32_t Palette[16] = {
        0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
    };
    return Palette[index & 15];
}

// Buttons are 31 x 31 from their corner (x, y): three white lines along the top and the
// left, three dark grey along the bottom and the right, each one pixel further in, and a
// light grey diagonal in the top left and bottom right corners.
const std::vector<BoardPixel> BoardPixels = {
    {250, 240, LightGrey, "A's top left diagonal"},
    {251, 241, LightGrey, "A's top left diagonal"},
    {252, 242, LightGrey, "A's top left diagonal"},
    {251, 240, White, "A's top edge"},
    {250, 241, White, "A's left edge"},
    {253, 243, LightGrey, "A's face"},
    {278, 241, White, "A's top edge ends where its right edge begins"},
    {279, 241, DarkGrey, "A's right edge, mitred"},
    {278, 242, DarkGrey, "A's innermost right edge"},
    {251, 269, DarkGrey, "A's bottom edge, mitred"},
    {250, 269, White, "A's left edge reaches the bottom"},
    {278, 268, LightGrey, "A's bottom right diagonal"},
    {279, 269, LightGrey, "A's bottom right diagonal"},
    {277, 268, DarkGrey, "A's innermost bottom edge"},
    {280, 250, White, "the line between A and B is B's left edge"},
    {260, 270, White, "the line between A and G is G's top edge"},
    {430, 250, DarkGrey, "the board's right edge is F's"},
    {260, 390, DarkGrey, "the board's bottom edge is Y's"},
    {265, 360, White, "the bottom row owns the line above it"},
    {340, 375, DarkGrey, "the end button's right edge"},
    {341, 375, Black, "nothing right of the end button"},
    // The label A in the medium run-length face, red, from (260, 245).
    {262, 245, Red, "A's label, top"},
    {260, 245, LightGrey, "A's label, rounded corner"},
    {264, 247, LightGrey, "A's label, the hole"},
    {260, 251, Red, "A's label, the crossbar"},
    {269, 264, Red, "A's label, the right foot"},
    {270, 250, LightGrey, "right of A's label"},
    {261, 265, LightGrey, "below A's label"},
    // "Fin" in the small shaded face, black, from (314, 366).
    {314, 366, Black, "F of Fin, top left"},
    {322, 367, LightGrey, "right of F's bar"},
    {324, 366, Black, "the dot of the i"},
    {324, 368, LightGrey, "between the dot and the stem"},
    {336, 374, Black, "n of Fin, right stem"},
    {337, 374, LightGrey, "right of Fin"},
};
