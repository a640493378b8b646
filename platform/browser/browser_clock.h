#pragma once
// The page's clock, and the wait that sleeps on the page until its time or the next press.
#include <cstdint>

void StartBrowserClock();
std::uint64_t BrowserNowUs();
void WaitForPageEvents(std::uint64_t untilUs);
