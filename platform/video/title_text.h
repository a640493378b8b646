#pragma once
// The window title as every window system can take it: the theme comes from the player's own
// THEMES.TXT, which may hold anything.
#include <string>

// The bytes as UTF-8 without control characters: each piece that is no UTF-8 (a lone Latin-1
// byte, a sequence cut short, an overlong or surrogate form) becomes one "?", and the control
// characters (C0 such as ESC, BEL and TAB, DEL and C1) are left out, so that a title can
// neither break a line nor act on a terminal that shows it.
std::string TitleText(const std::string& bytes);
