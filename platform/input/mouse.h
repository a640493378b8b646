#pragma once
// The mouse driver and the board's three operations on it: it shows and hides the pointer,
// and counts left-button presses at all times.
#include <cstdint>

// Shows the pointer; a show of a shown pointer changes nothing. Called by the board.
void ShowPointer();
// Hides the pointer. Called by the board.
void HidePointer();
// Number of left presses since the previous call (then set back to 0) and the screen
// position of the last of them. Polled by the board while it waits for a pick: when no
// press is pending it sleeps for at most one event wait before answering, so polling
// without pause costs no CPU.
void PollLeftPress(std::uint16_t& count, std::uint16_t& x, std::uint16_t& y);
