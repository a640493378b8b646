/*
 * Passes pointer changes to the device only when the remembered state differs, and answers press
 * polls from the latch.
 */
#include "platform/input/mouse.h"

#include "platform/devices.h"
#include "platform/input/press_latch.h"
#include "platform/timer/timer.h"

namespace {
bool PointerShown = false;
}

void ShowPointer() {
    if (!PointerShown) {
        PointerShown = true;
        TheDevices().setPointerVisible(true);
    }
}

void HidePointer() {
    if (PointerShown) {
        PointerShown = false;
        TheDevices().setPointerVisible(false);
    }
}

void PollLeftPress(std::uint16_t& count, std::uint16_t& x, std::uint16_t& y) {
    if (!PressPending()) {
        WaitForInput();
    }
    // The wait may end without a press: count is then 0 and the position is an old one.
    TakePresses(count, x, y);
}
