#pragma once
// The browser backend: the page's canvas, Web Audio and the page's events, on the page's
// clock. The page itself (page/) lends them to the module.
#include <cstdint>
#include <string>

#include "platform/devices.h"

const Devices& BrowserDevices();

// The pieces of the table, one file each.
void StartBrowserClock();
std::uint64_t BrowserNowUs();
void WaitForPageEvents(std::uint64_t untilUs);

void OpenBrowserScreen();
void CloseBrowserScreen();
void PresentBrowserScreenIfChanged();
void SetBrowserPointerVisible(bool visible);
void SetBrowserTitle(const std::string& title);
void ToggleBrowserFullscreen();
void ShowBrowserScreenText(const ScreenText& text);

void OpenBrowserSpeaker();
void CloseBrowserSpeaker();
void SetBrowserTone(unsigned hz, std::uint64_t atUs);
