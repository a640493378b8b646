#pragma once
// The window's title, shown by the desktop around the 640 x 480 screen.
#include <string>

// UTF-8; where there is no window it goes nowhere. Called by the game as a list is drawn.
void SetWindowTitle(const std::string& title);
