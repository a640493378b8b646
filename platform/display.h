#pragma once
// The two screens behind the graphics operations: an SDL window, or none at all (headless).
// Internal to the platform layer.
#include <cstdint>

// Opens the screen the command line chose. Ends the program with exit code 1 when no
// window can be opened.
void OpenDisplay();
void CloseDisplay();
// Shows the framebuffer when it changed since it was last shown. Called whenever the
// program waits or polls.
void ShowScreenIfChanged();
// Waits up to timeoutUs (below 0: as long as it takes) for window events and handles
// what arrived: presses latched, exposes redrawn, a closed window ends the program.
// Without a window it only sleeps out the time.
void HandleWindowEvents(std::int64_t timeoutUs);
// The system pointer follows the driver's pointer.
void SetSystemPointerVisible(bool visible);
