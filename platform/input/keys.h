#pragma once
// The keys the game answers, from the window, the browser page or a script's `key` step.
#include <cstdint>
#include <string>

// Besides the capitals 'A' to 'Z' and Escape (27), which press their board buttons:
constexpr int EscapeKey = 27;
constexpr int FullscreenKey = 256; // F11, Alt+Enter
constexpr int QuitKey = 257;       // Ctrl+Q: ends the program as closing the window does

// Lets a key act as a left press at a screen point; called by the board for its letters and
// its end button.
void BindKeyToPress(int key, std::uint16_t x, std::uint16_t y);
// Acts on the key: a bound key counts as a press, the others act at once.
void PressGameKey(int key);
// The key a script names: a letter, "Escape", "F11", "Alt+Enter" or "Ctrl+Q", in any case.
bool KeyByName(const std::string& name, int& key);
