#pragma once
// The theme of each word list, shown in the window's title during a game: "THEMES.TXT"
// names them, line n for "LISTEn.TXT". Without the file the title stays "Le Vorne".
#include <string>

// Reads "THEMES.TXT" once, if the data folder has it.
void LoadThemes();
// The list's theme, UTF-8, or empty for a list without one.
std::string ThemeOfList(int listNumber);
// "Le Vorne - " and the list's theme, or "Le Vorne" for a list without one.
std::string TitleForList(int listNumber);
// Shows the list's title in the window.
void ShowListTheme(int listNumber);
