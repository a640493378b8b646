#pragma once
// The five pictures of the hanged figure, drawn from shapes, as 4-bit Windows bitmap files.
#include <cstdint>
#include <string>
#include <vector>

struct FigurePicture {
    std::string name;
    int anchorX = 0; // where the game shows it: its bottom left pixel
    int anchorY = 0;
    std::vector<std::uint8_t> file; // the whole file, header to last row
};

// Head, body, first arm, second arm and legs, in the order the figure grows.
std::vector<FigurePicture> MakeFigurePictures();
