// The shaded renderer: any text in each face, or in a face whose every glyph is the input's
// own glyph string, at any position, spacing and pair of colours, under any viewport.
#include <string>

#include "fonts/shade_faces.h"
#include "fonts/shade_text.h"
#include "platform/start/random.h"
#include "platform/video/graphics.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The input's glyph string for every code, with the small face's constants.
ShadeGlyphTable InputGlyphs;
std::string InputGlyph;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input{data, size};
    const auto mode = input.Take<std::uint8_t>();
    const auto left = input.Take<std::int32_t>();
    const auto top = input.Take<std::int32_t>();
    const auto right = input.Take<std::int32_t>();
    const auto bottom = input.Take<std::int32_t>();
    const auto x = input.Take<std::int32_t>();
    const auto y = input.Take<std::int32_t>();
    const auto colourA = input.Take<std::int32_t>();
    const auto colourB = input.Take<std::int32_t>();
    const auto spacing = input.Take<std::int32_t>();
    const auto glyphLength = input.Take<std::uint8_t>();
    std::string text = input.Rest();
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    ClearDevice();
    SetViewPort(left, top, right, bottom, (mode & 0x80) != 0);
    SeedRandom(1);
    // Small colour numbers pick the dither and the shading codes often enough to matter.
    const int a = (mode & 0x40) != 0 ? ShadeLower1 + (colourA & 7) : colourA;
    switch (mode & 3) {
    case 0:
        DrawShadeText(SmallShadeFace, text, x, y, a, colourB, spacing);
        break;
    case 1:
        DrawShadeText(LargeShadeFace, text, x, y, a, colourB, spacing);
        break;
    default: {
        const std::size_t cut = glyphLength < text.size() ? glyphLength : text.size();
        InputGlyph = text.substr(0, cut);
        text.erase(0, cut);
        InputGlyphs.fill(InputGlyph);
        ShadeFace face = SmallShadeFace;
        face.glyphs = &InputGlyphs;
        DrawShadeText(face, text, x, y, a, colourB, spacing);
        break;
    }
    }
    return 0;
}
