#pragma once
// The window: the screen drawn into its framebuffer at a whole scale, letterboxed.

struct SDL_Window;

void OpenSdlScreen();
void CloseSdlScreen();
void PresentSdlScreenIfChanged();
void SetSdlPointerVisible(bool visible);
void ToggleSdlFullscreen();

// Between the screen, its title and its events.
bool SdlWindowOpen();
SDL_Window* SdlWindow(); // nullptr until the screen is opened
// Draws the whole screen and its black bars: the window was exposed or resized.
void PresentWholeSdlScreen();
// A point of the window in screen pixels; a point in the black bars lands off the screen.
void WindowToScreen(int windowX, int windowY, int& x, int& y);
