#pragma once
// The page's canvas, its title and full screen, and what the page is told the screen says.
#include <string>

struct ScreenText;

void OpenBrowserScreen();
void CloseBrowserScreen();
void PresentBrowserScreenIfChanged();
void SetBrowserPointerVisible(bool visible);
void SetBrowserTitle(const std::string& title);
void ToggleBrowserFullscreen();
void ShowBrowserScreenText(const ScreenText& text);
