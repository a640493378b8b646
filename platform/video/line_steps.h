#pragma once
// The pixels of a straight line, shared by the screen's lines, the stroked text and the
// picture generator so that all three draw a line alike.
#include <cstdlib>

// Calls plot(x, y) for every pixel from (x1, y1) to (x2, y2), both ends included. Coord is
// int, or a wider type for a line whose ends lie far apart.
template <typename Coord, typename Plot>
void StepLine(Coord x1, Coord y1, Coord x2, Coord y2, Plot plot) {
    const Coord dx = std::abs(x2 - x1);
    const Coord dy = -std::abs(y2 - y1);
    const Coord sx = x1 < x2 ? 1 : -1;
    const Coord sy = y1 < y2 ? 1 : -1;
    Coord error = dx + dy;
    for (;;) {
        plot(x1, y1);
        if (x1 == x2 && y1 == y2) {
            return;
        }
        const Coord doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x1 += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}
