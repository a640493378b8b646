#pragma once
// The mouse driver: shows and hides the pointer, and counts left-button presses at all times.
#include <cstdint>

// Shows the pointer; a show of a shown pointer changes nothing. Called by the game's pointer layer.
void ShowMousePointer();
// Hides the pointer. Called by the game's pointer layer.
void HideMousePointer();
// Number of left presses since the previous call (then set back to 0) and the screen
// position of the last of them. Polled by the board while it waits for a pick: when no
// press is pending it sleeps for at most one event wait before answering, so polling
// without pause costs no CPU.
void GetLeftPressInfo(std::uint16_t& count, std::uint16_t& x, std::uint16_t& y);
// Lets a key act as a left press at a screen point (the board's letter keys).
void BindKeyToPress(int key, std::uint16_t x, std::uint16_t y);
