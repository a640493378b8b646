#pragma once
// Reading the framebuffer back in tests.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/video/graphics.h"

inline int Pixel(int x, int y) {
    return ScreenPixels()[y * ScreenWidth + x];
}

// The full-screen viewport over a screen of one colour.
inline void FreshScreen(int background = 0) {
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    ClearDevice();
    if (background != 0) {
        SetFillStyle(SolidFill, background);
        Bar(0, 0, GetMaxX(), GetMaxY());
    }
}

// The screen from (x, y), width by height: 'X' where a pixel differs from background.
inline std::vector<std::string> Picture(int x, int y, int width, int height, int background = 0) {
    std::vector<std::string> rows;
    for (int row = y; row < y + height; ++row) {
        std::string line;
        for (int column = x; column < x + width; ++column) {
            line += Pixel(column, row) == background ? '.' : 'X';
        }
        rows.push_back(line);
    }
    return rows;
}

// The smallest box around every pixel that is not black, and how many there are.
struct InkBox {
    int left = ScreenWidth, top = ScreenHeight, right = -1, bottom = -1;
    int count = 0;
    bool Empty() const { return count == 0; }
};

inline InkBox BoxOfInk() {
    InkBox box;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (Pixel(x, y) != 0) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
        }
    }
    return box;
}
