/*
 * Draws the raised boxes behind the score and letter buttons, filling first so that the edge lines
 * land on top. All edges are inclusive.
 */
#include "game/bevel.h"

#include "platform/video/graphics.h"

void DrawBevelBox(int x1, int y1, int x2, int y2) {
    SetFillStyle(SolidFill, 7);
    Bar(x1, y1, x2, y2);
    SetColor(15);
    SetLineStyle(SolidLine, 1, NormalWidth);
    Line(x1, y1, x2, y1);
    Line(x1, y1, x1, y2);
    Line(x1, y1 + 1, x2, y1 + 1);
    Line(x1 + 1, y1, x1 + 1, y2);
    Line(x1, y1 + 2, x2, y1 + 2);
    Line(x1 + 2, y1, x1 + 2, y2);
    // Grey goes after white because the two meet at the bottom left and top right; each inner line
    // starts one pixel further in, which cuts the mitre.
    SetColor(8);
    Line(x1, y2, x2, y2);
    Line(x1 + 1, y2 - 1, x2, y2 - 1);
    Line(x1 + 2, y2 - 2, x2, y2 - 2);
    Line(x2, y1, x2, y2);
    Line(x2 - 1, y1 + 1, x2 - 1, y2);
    Line(x2 - 2, y1 + 2, x2 - 2, y2);
    // Light grey diagonals soften the top left and bottom right corners.
    SetColor(7);
    Line(x1, y1, x1 + 2, y1 + 2);
    Line(x2, y2, x2 - 2, y2 - 2);
}

void DrawBevelButton(int x, int y) {
    DrawBevelBox(x, y, x + 30, y + 30);
}
