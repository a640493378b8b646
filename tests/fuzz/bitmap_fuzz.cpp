// The picture loader on any file at any anchor: it draws, refuses with its message, or says the
// picture ended early; the program never ends over a picture.
#include "bitmap/bitmap.h"
#include "platform/files/data_folder.h"
#include "platform/video/graphics.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceGameOutput();
    SetDataDirectory(ScratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input{data, size};
    const auto x = input.Take<std::int32_t>();
    const auto y = input.Take<std::int32_t>();
    WriteScratchFile("corps.bmp", input.data, input.size);
    // The screen is not cleared between inputs: the loader never reads it back.
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    try {
        ShowBitmap("corps.bmp", x, y);
    } catch (const ProgramEnded&) {
        RuleBroken("a picture ended the program");
    }
    return 0;
}
