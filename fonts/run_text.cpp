#include "fonts/run_text.h"
#include "fonts/accented_letters.h"

#include "fonts/run_text_internal.h"
#include "platform/video/graphics.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace {

// Where the renderer stands inside the glyph it draws, shared by the three faces. Only the saved
// pen x outlives a glyph: it holds the advance of an accented character while its mark is drawn.
struct GlyphCursor {
    std::int16_t cursorColumn = 0;
    std::int16_t cursorRow = 0;
    std::int16_t firstColumn = 0;
    std::int16_t topRow = 0;
    std::int16_t lastColumn = 0;
    std::int16_t savedPenX = 0;
};

GlyphCursor Cursor;

constexpr int HeaderBase = 0x41;
constexpr int HeaderLength = 3;

// A run ends a row right after the pixel in the last column; every row starts at the first column.
void StepCursor() {
    ++Cursor.cursorColumn;
    if (Cursor.cursorColumn > Cursor.lastColumn) {
        Cursor.cursorColumn = Cursor.firstColumn;
        ++Cursor.cursorRow;
    }
}

// Pen arithmetic is done wide, so that positions and spacings near the ends of int are
// defined; a pixel whose place lies beyond int is on no screen and is not drawn.
using Wide = std::int64_t;

bool FitsInInt(Wide value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

void PlotAndStep(Wide x, Wide y, int colour) {
    if (FitsInInt(x) && FitsInInt(y)) {
        PutPixel(static_cast<int>(x), static_cast<int>(y), colour);
    }
    StepCursor();
}

std::int16_t HeaderValue(const ShortText& glyph, std::size_t position) {
    return static_cast<std::int16_t>(
        position < glyph.size() ? static_cast<unsigned char>(glyph[position]) - HeaderBase : 0);
}

void DrawGlyphAt(const ShortText& glyph, int penX, int y, int colour) {
    Cursor.firstColumn = HeaderValue(glyph, 0);
    Cursor.topRow = HeaderValue(glyph, 1);
    Cursor.lastColumn = HeaderValue(glyph, 2);
    Cursor.cursorColumn = Cursor.firstColumn;
    Cursor.cursorRow = Cursor.topRow;
    for (std::size_t i = HeaderLength; i < glyph.size(); ++i) {
        const int code = static_cast<unsigned char>(glyph[i]);
        if (code >= 0x41 && code <= 0x60) {
            for (int n = code - 0x40; n > 0; --n) {
                PlotAndStep(Wide{penX} + Cursor.cursorColumn, Wide{y} + Cursor.cursorRow, colour);
            }
        } else if (code >= 0x61 && code <= 0x80) {
            for (int n = code - 0x60; n > 0; --n) {
                StepCursor();
            }
        }
    }
}

// Where an accented character's mark goes, from the pen advanced past its base letter.
enum class MarkPlace { OverBase, OverDotlessI, BesideA };

MarkPlace PlaceOfMark(unsigned char letter) {
    switch (letter) {
    case 0x8B: // ï: over the dotless i
        return MarkPlace::OverDotlessI;
    case 0x91: // æ: the e beside the a
        return MarkPlace::BesideA;
    default:
        return MarkPlace::OverBase;
    }
}

Wide MarkPenX(const RunFace& face, MarkPlace place, Wide penX, Wide spacing) {
    switch (place) {
    case MarkPlace::OverBase:
        return penX - Cursor.lastColumn - spacing - 1;
    case MarkPlace::OverDotlessI:
        return penX - Cursor.lastColumn - spacing - face.dotlessIMarkShift;
    case MarkPlace::BesideA:
        return penX - spacing - face.aeOverlap;
    }
    return penX;
}

} // namespace

int DrawRunGlyph(const ShortText& glyph, int penX, int y, int colour, int spacing) {
    DrawGlyphAt(glyph, penX, y, colour);
    // The pen is 16 bits wide and wraps round, as it did.
    return static_cast<std::int16_t>(Wide{penX} + Cursor.lastColumn + 1 + spacing);
}

int DrawRunTextReturningPen(const RunFace& face, ShortText text, int x, int y, int colour,
                            int spacing) {
    std::int16_t penX = static_cast<std::int16_t>(x);
    const std::size_t positions = text.size();
    bool markPass = false;
    for (std::size_t i = 0; i < positions;) {
        const unsigned char code = static_cast<unsigned char>(text[i]);
        const char* glyph =
            face.glyphMap[code] != nullptr ? face.glyphMap[code] : face.defaultGlyph;
        penX = static_cast<std::int16_t>(DrawRunGlyph(glyph, penX, y, colour, spacing));
        const AccentedLetter* letter = FindAccentedLetter(code);
        if (letter != nullptr && letter->inRunFaces) {
            Cursor.savedPenX = penX;
            penX = static_cast<std::int16_t>(MarkPenX(face, PlaceOfMark(code), penX, spacing));
            text[i] = static_cast<char>(letter->mark);
            markPass = true;
            continue;
        }
        // Only a mark put here by its accented letter gives the room back; a mark that stands in
        // the text itself advances like any glyph instead of jumping to a pen saved by some
        // earlier text.
        if (markPass && IsReturningMark(code)) {
            penX = Cursor.savedPenX;
        }
        markPass = false;
        ++i;
    }
    return penX;
}

void DrawRunText(const RunFace& face, ShortText text, int x, int y, int colour, int spacing) {
    DrawRunTextReturningPen(face, std::move(text), x, y, colour, spacing);
}

void DrawRunTextSmall(ShortText text, int x, int y, int colour, int spacing) {
    DrawRunText(RunFaceSmall, std::move(text), x, y, colour, spacing);
}

void DrawRunTextMedium(ShortText text, int x, int y, int colour, int spacing) {
    DrawRunText(RunFaceMedium, std::move(text), x, y, colour, spacing);
}

void DrawRunTextLarge(ShortText text, int x, int y, int colour, int spacing) {
    DrawRunText(RunFaceLarge, std::move(text), x, y, colour, spacing);
}
