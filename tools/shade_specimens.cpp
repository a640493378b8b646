// Specimen pictures of the shaded faces, one PNG per face in the directory given:
//   shade_specimens DIR      writes DIR/shade_small.png and DIR/shade_large.png
// Every glyph at 4x in its cell (blue rows: the text's y and the baseline; red tick: the
// header's bottom row) with its codes, then sample lines at 2x: French words with every
// composed letter, a yellow-to-red dither and a shading code over coloured stripes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "fonts/shade_faces.h"
#include "fonts/shade_text.h"
#include "platform/start/random.h"
#include "platform/video/graphics.h"
#include "platform/video/png_writer.h"

namespace {

constexpr int PictureWidth = 1300;
constexpr int GlyphScale = 4;
constexpr int LineScale = 2;
constexpr int Margin = 16;
constexpr int Gap = 14;

constexpr int GuideColour = 1;
constexpr int BoxColour = 8;
constexpr int BottomRowColour = 4;
constexpr int InkColour = 15;
constexpr int LabelColour = 7;

// Where glyphs are drawn on the screen before they are copied into the picture.
constexpr int DrawX = 40;
constexpr int DrawY = 40;

struct Picture {
    int width = PictureWidth;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

void Plot(Picture& picture, int x, int y, int colour) {
    if (x < 0 || x >= picture.width || y < 0) {
        return;
    }
    if (y >= picture.height) {
        picture.height = y + 1;
        picture.pixels.resize(static_cast<std::size_t>(picture.width * picture.height), 0);
    }
    picture.pixels[static_cast<std::size_t>(y * picture.width + x)] =
        static_cast<std::uint8_t>(colour);
}

void FillRect(Picture& picture, int x, int y, int width, int height, int colour) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            Plot(picture, column, row, colour);
        }
    }
}

void Frame(Picture& picture, int x, int y, int width, int height, int colour) {
    FillRect(picture, x, y, width, 1, colour);
    FillRect(picture, x, y + height - 1, width, 1, colour);
    FillRect(picture, x, y, 1, height, colour);
    FillRect(picture, x + width - 1, y, 1, height, colour);
}

// Copies a screen rectangle, its lit pixels only, scaled up.
void CopyInk(Picture& picture, int screenX, int screenY, int width, int height, int x, int y,
             int scale) {
    const std::uint8_t* screen = ScreenPixels();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int sx = screenX + column, sy = screenY + row;
            if (sx < 0 || sx >= ScreenWidth || sy < 0 || sy >= ScreenHeight) {
                continue;
            }
            const int colour = screen[sy * ScreenWidth + sx];
            if (colour != 0) {
                FillRect(picture, x + column * scale, y + row * scale, scale, scale, colour);
            }
        }
    }
}

// Copies a screen rectangle whole, scaled up.
void CopyAll(Picture& picture, int screenX, int screenY, int width, int height, int x, int y,
             int scale) {
    FillRect(picture, x, y, width * scale, height * scale, 0);
    CopyInk(picture, screenX, screenY, width, height, x, y, scale);
}

int HeaderValue(std::string_view glyph, int index) {
    return static_cast<unsigned char>(glyph[static_cast<std::size_t>(index)]) - 'a';
}

std::string Hex(int code) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", code);
    return text;
}

void ClearScreen() {
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    ClearDevice();
}

// Rows of the face's cells, down to the lowest bottom row any glyph names.
int CellRows(const ShadeFace& face) {
    int rows = 0;
    for (const std::string_view glyph : *face.glyphs) {
        if (glyph.size() >= 4) {
            rows = std::max(rows, HeaderValue(glyph, 3) + 1);
        }
    }
    return rows;
}

int DrawGlyphs(Picture& picture, const ShadeFace& face, int top) {
    std::map<std::string_view, std::vector<int>> codesOf;
    std::vector<std::string_view> order;
    for (int code = 0; code < 256; ++code) {
        const std::string_view glyph = (*face.glyphs)[static_cast<std::size_t>(code)];
        if (glyph.empty()) {
            continue;
        }
        if (codesOf[glyph].empty()) {
            order.push_back(glyph);
        }
        codesOf[glyph].push_back(code);
    }
    const int cellRows = CellRows(face);
    const int labelRows = 22;
    int x = Margin, y = top;
    for (const std::string_view glyph : order) {
        const std::vector<int>& codes = codesOf[glyph];
        const bool digit = codes.front() >= '0' && codes.front() <= '9';
        const int advance = digit ? face.digitAdvance : HeaderValue(glyph, 2) + 1;
        std::string label;
        for (const int code : codes) {
            label += (label.empty() ? "" : " ") + Hex(code);
        }
        const int labelWidth = static_cast<int>(label.size()) * 10;
        const int boxWidth = std::max(advance * GlyphScale + 2, labelWidth);
        if (x + boxWidth > picture.width - Margin) {
            x = Margin;
            y += cellRows * GlyphScale + 2 + labelRows + Gap;
        }
        const int cellX = x + 1, cellY = y + 1;
        Frame(picture, x, y, advance * GlyphScale + 2, cellRows * GlyphScale + 2, BoxColour);
        for (const int guide : {face.cellLift, face.cellLift + (face.cellLift == 4 ? 15 : 23)}) {
            FillRect(picture, cellX, cellY + guide * GlyphScale, advance * GlyphScale, GlyphScale,
                     GuideColour);
        }
        FillRect(picture, x - 3, cellY + HeaderValue(glyph, 3) * GlyphScale, 3, GlyphScale,
                 BottomRowColour);

        // The glyph alone, under a code of its own, so that no accent is composed over it.
        ShadeGlyphTable single{};
        single['A'] = glyph;
        ShadeFace alone = face;
        alone.glyphs = &single;
        ClearScreen();
        DrawShadeText(alone, "A", DrawX, DrawY + face.cellLift, InkColour, InkColour, 0);
        CopyInk(picture, DrawX, DrawY, advance, cellRows, cellX, cellY, GlyphScale);

        ClearScreen();
        DrawShadeTextSmall(label, DrawX, DrawY, LabelColour, LabelColour, 0);
        CopyInk(picture, DrawX, DrawY - 4, labelWidth, labelRows, x,
                cellY + cellRows * GlyphScale + 4, 1);
        x += boxWidth + Gap;
    }
    return y + cellRows * GlyphScale + 2 + labelRows + Gap;
}

// A text line drawn on the screen over background, then copied at twice its size.
int DrawLine(Picture& picture, const ShadeFace& face, const ShortText& text, int colourA,
             int colourB, bool stripes, int top) {
    const int lineRows = face.cellLift == 4 ? 24 : 36;
    ClearScreen();
    if (stripes) {
        for (int band = 0; band < 16; ++band) {
            SetFillStyle(SolidFill, 1 + band % 7);
            Bar(band * 40, DrawY, band * 40 + 39, DrawY + lineRows - 1);
        }
    }
    SeedRandom(1);
    DrawShadeText(face, text, 4, DrawY + face.cellLift, colourA, colourB, 1);
    CopyAll(picture, 0, DrawY, ScreenWidth, lineRows, Margin, top, LineScale);
    return top + lineRows * LineScale + Gap;
}

bool WriteSpecimen(const ShadeFace& face, const std::string& path) {
    Picture picture;
    int y = DrawGlyphs(picture, face, Margin);
    // Code page 850: every composed letter, ä å æ ë ï ö ø ü and Ä Ë Ï Ö Ü.
    const ShortText samples[] = {
        "No\x89l, na\x8b"
        "f, Sa\x81l, c\x91"
        "cum, Bj\x9brn,",
        "sm\x94rg\x86sbord, V\x84in\x94; NO\xd3L,",
        "NA\xd8"
        "F, SA\x9aL, \x8e\x99, 1998: 42% ?!",
    };
    for (const ShortText& sample : samples) {
        y = DrawLine(picture, face, sample, InkColour, InkColour, false, y);
    }
    y = DrawLine(picture, face, "Le pendu du JOUR 2024", 14, 4, false, y);
    y = DrawLine(picture, face, "Ombre sur bandes", ShadeRaise4, 15, true, y);
    FillRect(picture, 0, y, 1, Margin, 0);
    std::string error;
    if (!WriteIndexedPng(path, picture.width, picture.height, picture.pixels.data(), error)) {
        std::fprintf(stderr, "shade_specimens: cannot write %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: shade_specimens DIR\n");
        return 1;
    }
    const std::string dir = argv[1];
    const bool written = WriteSpecimen(SmallShadeFace, dir + "/shade_small.png") &&
                         WriteSpecimen(LargeShadeFace, dir + "/shade_large.png");
    return written ? 0 : 1;
}
