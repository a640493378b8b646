// Shows the pictures of a data directory as the game places them, as PNG files: the whole
// figure on the gallows, each stage of it, and the head on the title screen.
#include <iostream>
#include <string>
#include <vector>

#include "bitmap/bitmap.h"
#include "fonts/run_text.h"
#include "game/scene.h"
#include "platform/files/data_folder.h"
#include "platform/video/graphics.h"
#include "platform/video/png_writer.h"
#include "tools/figure_pictures.h"

namespace {

bool SaveScreen(const std::string& path) {
    std::string error;
    if (!WriteIndexedPng(path, ScreenWidth, ScreenHeight, ScreenPixels(), error)) {
        std::cerr << path << ": " << error << std::endl;
        return false;
    }
    return true;
}

bool AnyInkInRows(int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (ScreenPixels()[y * ScreenWidth + x] != 0) {
                return true;
            }
        }
    }
    return false;
}

// The figure area, three times as large, to judge single pixels.
bool SaveFigureAreaZoomed(const std::string& path, int left, int top, int width, int height) {
    constexpr int Zoom = 3;
    std::vector<std::uint8_t> zoomed(static_cast<std::size_t>(width * height * Zoom * Zoom));
    for (int y = 0; y < height * Zoom; ++y) {
        for (int x = 0; x < width * Zoom; ++x) {
            zoomed[static_cast<std::size_t>(y * width * Zoom + x)] =
                ScreenPixels()[(top + y / Zoom) * ScreenWidth + left + x / Zoom];
        }
    }
    std::string error;
    if (!WriteIndexedPng(path, width * Zoom, height * Zoom, zoomed.data(), error)) {
        std::cerr << path << ": " << error << std::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: figure_preview DATA_DIRECTORY OUTPUT_DIRECTORY" << std::endl;
        return 2;
    }
    SetDataDirectory(argv[1]);
    const std::string output = argv[2];

    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    ClearDevice();
    DrawGallows();
    for (const FigurePicture& picture : MakeFigurePictures()) {
        ShowBitmap(picture.name, picture.anchorX, picture.anchorY);
    }
    bool saved = SaveScreen(output + "/figure_preview.png");
    saved = SaveFigureAreaZoomed(output + "/figure_head_zoom.png", 20, 80, 240, 210) && saved;
    saved = SaveFigureAreaZoomed(output + "/figure_legs_zoom.png", 20, 260, 240, 220) && saved;

    ClearDevice();
    DrawRunTextLarge("LE VORNE", 201, 101, 4, 4);
    if (!AnyInkInRows(101, 150)) {
        // Until the large face draws its letters, two lines show where they stand: rows
        // 101 to 150, and from x 201 to 413 by the advances of its capitals.
        SetColor(8);
        SetLineStyle(SolidLine, 0, NormalWidth);
        Line(201, 101, 413, 101);
        Line(201, 150, 413, 150);
    }
    ShowBitmap("tete.bmp", 190, 290);
    saved = SaveScreen(output + "/title_preview.png") && saved;
    return saved ? 0 : 1;
}
