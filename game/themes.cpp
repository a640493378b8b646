/*
 * Keeps the theme lines in memory once LoadThemes has read them and turns a list number into a
 * window title. ShowListTheme asks TitleForList, which asks ThemeOfList; until LoadThemes has run,
 * every list gets the plain title.
 */
#include "game/themes.h"

#include <vector>

#include "platform/files/optional_file.h"
#include "platform/video/graphics.h"

namespace {

constexpr std::size_t ListCount = 30;
std::vector<std::string> ThemeNames;

} // namespace

void LoadThemes() {
    ThemeNames = ReadOptionalLines("THEMES.TXT", ListCount);
    // Editors on some systems open a UTF-8 file with a byte-order mark.
    if (!ThemeNames.empty() && ThemeNames.front().rfind("\xEF\xBB\xBF", 0) == 0) {
        ThemeNames.front().erase(0, 3);
    }
}

std::string ThemeOfList(int listNumber) {
    // Lists count from 1: with 12 lines read, list 12 takes index 11 and list 13 has no theme.
    if (listNumber < 1 || static_cast<std::size_t>(listNumber) > ThemeNames.size()) {
        return "";
    }
    return ThemeNames[static_cast<std::size_t>(listNumber) - 1];
}

std::string TitleForList(int listNumber) {
    const std::string theme = ThemeOfList(listNumber);
    return theme.empty() ? "Le Vorne" : "Le Vorne - " + theme;
}

void ShowListTheme(int listNumber) {
    SetWindowTitle(TitleForList(listNumber));
}
