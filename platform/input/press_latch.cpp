// The mouse driver's press counter: it counts left presses at all times and keeps the last
// one's position, so a short click is never lost, whatever the program was doing when it came.
#include "platform/input/press_latch.h"

#include <algorithm>

#include "platform/video/graphics.h"

namespace {

std::uint16_t PressCount = 0;
std::uint16_t LastPressX = 0;
std::uint16_t LastPressY = 0;

} // namespace

void LatchPress(int x, int y) {
    // Clicks in the window's letterbox bars land on the nearest screen edge.
    LastPressX = static_cast<std::uint16_t>(std::clamp(x, 0, ScreenWidth - 1));
    LastPressY = static_cast<std::uint16_t>(std::clamp(y, 0, ScreenHeight - 1));
    ++PressCount;
}

bool PressPending() {
    return PressCount != 0;
}

void TakePresses(std::uint16_t& count, std::uint16_t& x, std::uint16_t& y) {
    count = PressCount;
    x = LastPressX;
    y = LastPressY;
    PressCount = 0;
}
