#include "platform/sdl/screen_fit.h"

#include <algorithm>
#include <cstdint>

namespace {

// Rounds towards minus infinity: the bars left of and above the picture give -1, not 0.
int FloorDivide(std::int64_t number, std::int64_t divisor) {
    const std::int64_t quotient = number / divisor;
    return static_cast<int>(quotient * divisor > number ? quotient - 1 : quotient);
}

// The screen pixel under the centre of picture pixel `shown` (0 at the picture's edge) of a
// picture `shownSize` wide showing `screenSize`. For a whole scale s this is shown / s.
int ScreenPixelAt(int shown, int shownSize, int screenSize) {
    return FloorDivide((2 * static_cast<std::int64_t>(shown) + 1) * screenSize,
                       2 * static_cast<std::int64_t>(shownSize));
}

template <std::size_t Count> void FillStarts(std::array<int, Count>& start, int shownSize) {
    constexpr int screenSize = static_cast<int>(Count) - 1;
    int shown = 0;
    for (int pixel = 0; pixel <= screenSize; ++pixel) {
        while (shown < shownSize && ScreenPixelAt(shown, shownSize, screenSize) < pixel) {
            ++shown;
        }
        start[static_cast<std::size_t>(pixel)] = shown;
    }
}

} // namespace

ScreenFit FitScreen(int windowWidth, int windowHeight) {
    ScreenFit fit;
    if (windowWidth >= ScreenWidth && windowHeight >= ScreenHeight) {
        const int scale = std::min(windowWidth / ScreenWidth, windowHeight / ScreenHeight);
        fit.width = ScreenWidth * scale;
        fit.height = ScreenHeight * scale;
    } else if (static_cast<std::int64_t>(windowWidth) * ScreenHeight <=
               static_cast<std::int64_t>(windowHeight) * ScreenWidth) {
        fit.width = windowWidth;
        fit.height = std::max(1, windowWidth * ScreenHeight / ScreenWidth);
    } else {
        fit.height = windowHeight;
        fit.width = std::max(1, windowHeight * ScreenWidth / ScreenHeight);
    }
    fit.left = (windowWidth - fit.width) / 2;
    fit.top = (windowHeight - fit.height) / 2;
    FillStarts(fit.columnStart, fit.width);
    FillStarts(fit.rowStart, fit.height);
    return fit;
}

int ScreenColumnAt(const ScreenFit& fit, int windowX) {
    return ScreenPixelAt(windowX - fit.left, fit.width, ScreenWidth);
}

int ScreenRowAt(const ScreenFit& fit, int windowY) {
    return ScreenPixelAt(windowY - fit.top, fit.height, ScreenHeight);
}
