#pragma once
// The ink on the framebuffer, for tests of what text drawing leaves on the screen.
#include "platform/video/graphics.h"

#include <set>
#include <utility>

using InkPoint = std::pair<int, int>; // x, y
using InkSet = std::set<InkPoint>;

inline void ClearScreenForTest() {
    SetViewPort(0, 0, ScreenWidth - 1, ScreenHeight - 1, true);
    ClearDevice();
}

inline InkSet ScreenInk() {
    InkSet ink;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (ScreenPixels()[y * ScreenWidth + x] != 0) {
                ink.insert({x, y});
            }
        }
    }
    return ink;
}

struct InkBox {
    int left = ScreenWidth, top = ScreenHeight, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
};

inline InkBox BoxOf(const InkSet& ink) {
    InkBox box;
    for (const auto& [x, y] : ink) {
        box.left = x < box.left ? x : box.left;
        box.right = x > box.right ? x : box.right;
        box.top = y < box.top ? y : box.top;
        box.bottom = y > box.bottom ? y : box.bottom;
    }
    return box;
}

// Ink of a drawing given as rows of 'X' and '.', with its top-left character at (x, y).
template <typename Rows> InkSet InkOfRows(const Rows& rows, int x, int y) {
    InkSet ink;
    int row = 0;
    for (const auto& line : rows) {
        for (int column = 0; line[column] != '\0'; ++column) {
            if (line[column] == 'X') {
                ink.insert({x + column, y + row});
            }
        }
        ++row;
    }
    return ink;
}
