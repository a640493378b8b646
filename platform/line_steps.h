#pragma once
// The pixels of a straight line, shared by the screen's lines, the stroked text and the
// picture generator so that all three draw a line alike.
#include <cstdlib>

// Calls plot(x, y) for every pixel from (x1, y1) to (x2, y2), both ends included.
template <typename Plot> void StepLine(int x1, int y1, int x2, int y2, Plot plot) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(x1, y1);
        if (x1 == x2 && y1 == y2) {
            return;
        }
        const int doubled = 2 * error;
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
