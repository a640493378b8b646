// Writes a picture of OutText's two styles: every character and the bitmap loader's three
// messages, at the sizes the game uses, enlarged for the eye.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/video/graphics.h"
#include "platform/video/out_text.h"
#include "platform/video/png_writer.h"

namespace {

const char* const Messages[] = {
    "Not a valid Windows BitMap File.",
    "Cannot read compressed files.",
    "This machine does not support 4 bit color.",
};

// OutText gets no coordinates, so the text is placed by moving the view port's top left corner to
// x, y. The port stays there afterwards, which is why each call sets it anew.
void WriteLine(int x, int y, int font, int size, const std::string& text) {
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    SetTextStyle(font, HorizDir, size);
    SetViewPort(x, y, GetMaxX(), GetMaxY(), true);
    OutText(text);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: out_text_specimen OUTPUT.png [ZOOM]\n");
        return 2;
    }
    // Without an argument the zoom is 2. A word that is no number reads as 0 and is raised to 1,
    // and 9 is lowered to 4.
    const int zoom = argc == 3 ? std::max(1, std::min(4, std::atoi(argv[2]))) : 2;
    ClearDevice();
    std::string printable;
    // The 95 characters from 32 to 126 are split below as 48 and 47 for the default font, and as
    // 32, 32 and 31 for the small one.
    for (char c = ' '; c <= '~'; ++c) {
        printable += c;
    }
    SetColor(15);
    WriteLine(0, 0, DefaultFont, 1, printable.substr(0, 48));
    WriteLine(0, 10, DefaultFont, 1, printable.substr(48));
    WriteLine(0, 22, DefaultFont, 2, "Le Vorne: pendu, 1234567890 gjpqy");
    // The messages stand at 44, 56 and 68, which leaves y at 80 for the small font's rows at 84,
    // 102 and 120.
    int y = 44;
    for (const char* message : Messages) {
        WriteLine(0, y, DefaultFont, 1, message);
        y += 12;
    }
    SetColor(7);
    WriteLine(0, y + 4, SmallFont, 7, printable.substr(0, 32));
    WriteLine(0, y + 22, SmallFont, 7, printable.substr(32, 32));
    WriteLine(0, y + 40, SmallFont, 7, printable.substr(64));
    y += 64;
    SetColor(15);
    for (const char* message : Messages) {
        WriteLine(0, y, SmallFont, 7, message);
        y += 18;
    }
    WriteLine(0, y, SmallFont, 4,
              "Small font at size 4: This machine does not support 4 bit color.");
    WriteLine(0, y + 12, SmallFont, 10, "Size 10: Pointage 125");

    std::vector<std::uint8_t> picture(static_cast<std::size_t>(ScreenWidth * zoom) * ScreenHeight *
                                      zoom);
    const std::uint8_t* screen = ScreenPixels();
    for (int py = 0; py < ScreenHeight * zoom; ++py) {
        for (int px = 0; px < ScreenWidth * zoom; ++px) {
            // Integer division repeats each screen pixel as a square: at zoom 2, columns 0 and 1
            // both read screen column 0. Palette indices are copied unblended, so no new colours
            // appear.
            picture[static_cast<std::size_t>(py) * ScreenWidth * zoom + px] =
                screen[(py / zoom) * ScreenWidth + px / zoom];
        }
    }
    std::string error;
    if (!WriteIndexedPng(argv[1], ScreenWidth * zoom, ScreenHeight * zoom, picture.data(), error)) {
        std::fprintf(stderr, "out_text_specimen: cannot write %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
