// The shaded renderer: glyph strings decoded pixel by pixel at every draw, each plotted pixel
// coloured by a vertical dither or by shading what the screen already shows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "fonts/accented_letters.h"
#include "fonts/shade_faces.h"
#include "fonts/shade_text.h"
#include "fonts/shade_text_internal.h"
#include "platform/start/random.h"
#include "platform/video/graphics.h"

namespace {

constexpr int HeaderLength = 4;
constexpr int HeaderZero = 'a';

// Positions are held wide, so that pens, spacings and origins near the ends of int are
// defined; the pen itself stays within int, held at its ends, and a pixel whose place lies
// beyond int is on no screen and is not drawn.
using Wide = std::int64_t;

constexpr Wide IntLow = std::numeric_limits<int>::min();
constexpr Wide IntHigh = std::numeric_limits<int>::max();

bool FitsInInt(Wide value) {
    return value >= IntLow && value <= IntHigh;
}

Wide PenWithinInt(Wide pen) {
    return std::clamp(pen, IntLow, IntHigh);
}

// The renderer's state, shared by both faces. Only SavedPenX means anything between calls.
Wide PenX = 0;
Wide OriginY = 0;
Wide X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
Wide CursorX = 0, CursorY = 0;
Wide SavedPenX = 0;

int AccentShift(const ShadeFace& face, unsigned char code) {
    for (const ShadeAccentShift& entry : face.accentShifts) {
        if (entry.code == code) {
            return entry.shift;
        }
    }
    return 0;
}

bool IsDigit(unsigned char code) {
    return code >= '0' && code <= '9';
}

int PlotRunLength(unsigned char code) {
    switch (code) {
    case '1':
        return 1;
    case 'B':
    case 'C':
    case 'D':
    case 'H':
    case 'P':
        return code - 64;
    default:
        return 0;
    }
}

int SkipRunLength(unsigned char code) {
    switch (code) {
    case '0':
        return 1;
    case 'b':
    case 'c':
    case 'd':
    case 'h':
    case 'p':
        return code - 96;
    default:
        return 0;
    }
}

// h counts from the cell origin but r from the glyph's own top row, so a short glyph ends
// its rows with more of colour A than a capital does.
void PlotShadePixel(Wide x, Wide y, Wide originY, Wide bottomY, Wide topY, int colourA,
                    int colourB) {
    // The dither still draws its number for a pixel beyond int, as for any pixel off the screen.
    const bool drawn = FitsInInt(x) && FitsInInt(y);
    const int px = drawn ? static_cast<int>(x) : 0;
    const int py = drawn ? static_cast<int>(y) : 0;
    if (colourA >= 0 && colourA <= 255) {
        const int t = Random(static_cast<int>(bottomY - originY));
        if (drawn) {
            PutPixel(px, py, y - topY < t ? colourA : colourB);
        }
    } else if (drawn && colourA >= ShadeLower1 && colourA <= ShadeRaise4) {
        constexpr int Steps[] = {1, 1, 2, 2, 4, 4};
        const int step = Steps[colourA - ShadeLower1];
        const bool lowering = (colourA - ShadeLower1) % 2 == 0;
        int value = GetPixel(px, py);
        if (lowering) {
            value -= step;
            if (value < colourB) {
                value = colourB;
            }
        } else {
            value += step;
            if (value > colourB) {
                value = colourB;
            }
        }
        PutPixel(px, py, value);
    }
}

void StepShadeCursor() {
    ++CursorX;
    if (CursorX > X1) {
        CursorX = X0;
        ++CursorY;
    }
}

int HeaderValue(std::string_view glyph, int index) {
    return static_cast<unsigned char>(glyph[static_cast<std::size_t>(index)]) - HeaderZero;
}

// Draws the glyph of code at the pen and moves the pen past it.
void DrawShadeGlyph(const ShadeFace& face, unsigned char code, int colourA, int colourB,
                    int spacing) {
    std::string_view glyph = (*face.glyphs)[code];
    if (glyph.size() < HeaderLength) {
        glyph = face.defaultGlyph;
    }
    X0 = PenX + HeaderValue(glyph, 0);
    Y0 = OriginY + HeaderValue(glyph, 1);
    X1 = PenX + HeaderValue(glyph, 2);
    Y1 = OriginY + HeaderValue(glyph, 3);
    CursorX = X0;
    CursorY = Y0;
    for (std::size_t i = HeaderLength; i < glyph.size(); ++i) {
        const auto runCode = static_cast<unsigned char>(glyph[i]);
        for (int n = PlotRunLength(runCode); n > 0; --n) {
            PlotShadePixel(CursorX, CursorY, OriginY, Y1, Y0, colourA, colourB);
            StepShadeCursor();
        }
        for (int n = SkipRunLength(runCode); n > 0; --n) {
            StepShadeCursor();
        }
    }
    if (IsDigit(code)) {
        PenX = PenWithinInt(PenX + face.digitAdvance + spacing);
    } else {
        PenX = PenWithinInt(X1 + 1 + spacing);
    }
}

} // namespace

void DrawShadeText(const ShadeFace& face, ShortText text, int x, int y, int colourA, int colourB,
                   int spacing) {
    OriginY = Wide{y} - face.cellLift;
    PenX = x;
    const std::size_t count = text.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        DrawShadeGlyph(face, code, colourA, colourB, spacing);
        const AccentedLetter* accented = FindAccentedLetter(code);
        if (accented == nullptr) {
            // A mark standing in the text itself is an ordinary glyph with its own advance:
            // going back to a pen saved for some earlier letter, maybe by another text, would
            // pile the next letters onto it.
            continue;
        }
        SavedPenX = PenX;
        PenX = PenWithinInt(X1 - AccentShift(face, code));
        DrawShadeGlyph(face, accented->mark, colourA, colourB, spacing);
        if (IsReturningMark(accented->mark)) {
            PenX = SavedPenX;
        }
    }
}

int ShadePenX() {
    return static_cast<int>(PenX);
}
int SavedShadePenX() {
    return static_cast<int>(SavedPenX);
}

void DrawShadeTextSmall(ShortText text, int x, int y, int colourA, int colourB, int spacing) {
    DrawShadeText(SmallShadeFace, std::move(text), x, y, colourA, colourB, spacing);
}

void DrawShadeTextLarge(ShortText text, int x, int y, int colourA, int colourB, int spacing) {
    DrawShadeText(LargeShadeFace, std::move(text), x, y, colourA, colourB, spacing);
}
