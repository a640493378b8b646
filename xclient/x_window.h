#pragma once
// A program's window on an X server, seen from outside as a player sees it: found by the
// program's PID, clicked through the XTest extension, read back pixel by pixel, closed
// with the window manager's delete message.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct WindowImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, row by row
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Nullptr when the display cannot be opened. Errors about windows that have gone are
// ignored: a read of a closed window gives an empty image.
Display* OpenXDisplay(const std::string& name);
bool HasXTest(Display* display);
// The mapped top-level window whose _NET_WM_PID is pid, looked for until the deadline;
// 0 when there is none by then.
Window FindProcessWindow(Display* display, int pid, std::chrono::milliseconds deadline);
// False once the window has been destroyed.
bool WindowExists(Display* display, Window window);
WindowImage ReadWindow(Display* display, Window window);
// Reads the window again and again until accept says yes or the deadline passes; returns
// the last image read.
WindowImage WaitForImage(Display* display, Window window,
                         const std::function<bool(const WindowImage&)>& accept,
                         std::chrono::milliseconds deadline);
// The pointer to (x, y) of the window, then a press and a release of the left button.
void MovePointerTo(Display* display, Window window, int x, int y);
void PressLeftButton(Display* display);
void ReleaseLeftButton(Display* display);
void ClickAt(Display* display, Window window, int x, int y);
// What a window manager sends when the window's close button is pressed.
void SendDeleteMessage(Display* display, Window window);
