#pragma once
// The board's three operations on the mouse driver.
#include <cstdint>

void ShowPointer();
void HidePointer();
// The left presses since the previous poll and the position of the last of them.
void PollLeftPress(std::uint16_t& count, std::uint16_t& x, std::uint16_t& y);
