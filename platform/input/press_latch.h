#pragma once
// Where window events, keys and script steps hand presses to the mouse driver. Internal.
#include <cstdint>

// Counts a left press at a screen point; points off the screen land on its nearest edge.
void LatchPress(int x, int y);
bool PressPending();
// The presses counted since the previous call (then none) and the last one's position.
void TakePresses(std::uint16_t& count, std::uint16_t& x, std::uint16_t& y);
