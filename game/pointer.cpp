/*
 * Forwards the board's pointer and press calls unchanged to the platform's mouse functions.
 */
#include "game/pointer.h"

#include "platform/mouse.h"

void ShowPointer() {
    ShowMousePointer();
}
void HidePointer() {
    HideMousePointer();
}
void PollLeftPress(std::uint16_t& count, std::uint16_t& x, std::uint16_t& y) {
    GetLeftPressInfo(count, x, y);
}
