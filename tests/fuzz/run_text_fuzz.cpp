// The run-length renderer: any text in each face, or any glyph string, at any position,
// spacing and colour, under any viewport.
#include "fonts/run_text.h"
#include "fonts/run_text_internal.h"
#include "platform/video/graphics.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input{data, size};
    const auto mode = input.Take<std::uint8_t>();
    const auto left = input.Take<std::int32_t>();
    const auto top = input.Take<std::int32_t>();
    const auto right = input.Take<std::int32_t>();
    const auto bottom = input.Take<std::int32_t>();
    const auto x = input.Take<std::int32_t>();
    const auto y = input.Take<std::int32_t>();
    const auto colour = input.Take<std::int32_t>();
    const auto spacing = input.Take<std::int32_t>();
    const std::string text = input.Rest();
    // The screen is not cleared between inputs: the renderer never reads it back.
    SetViewPort(left, top, right, bottom, (mode & 0x80) != 0);
    const RunFace* faces[] = {&RunFaceSmall, &RunFaceMedium, &RunFaceLarge};
    if ((mode & 3) == 3) {
        DrawRunGlyph(text, x, y, colour, spacing);
    } else {
        DrawRunTextReturningPen(*faces[mode & 3], text, x, y, colour, spacing);
    }
    return 0;
}
