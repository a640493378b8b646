#pragma once
// The raised bevel of the letter buttons and the score box.

// A light grey box from (x1, y1) to (x2, y2), inclusive, lit from the top left: three white
// lines on the top and left, three dark grey ones on the bottom and right, mitred corners.
void DrawBevelBox(int x1, int y1, int x2, int y2);
// One 31 x 31 button with its top left corner at (x, y).
void DrawBevelButton(int x, int y);
