#pragma once
// The run-length renderer itself, for the three faces' procedures, the specimens and the tests.
#include "fonts/run_face.h"
#include "platform/short_text.h"

// Draws text in face with the top-left point of its first cell at (x, y).
void DrawRunText(const RunFace& face, ShortText text, int x, int y, int colour, int spacing);
// The same, telling where the pen stands after the last character.
int DrawRunTextReturningPen(const RunFace& face, ShortText text, int x, int y, int colour,
                            int spacing);
// One glyph string with its cell at (penX, y); returns the pen advanced past the cell.
int DrawRunGlyph(const ShortText& glyph, int penX, int y, int colour, int spacing);
