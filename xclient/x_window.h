#pragma once
// A program's window on an X server, seen from outside as a player sees it: found by the
// program's PID, clicked through the XTest extension, read back pixel by pixel, closed
// with the window manager's delete message.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct WindowImage {
    int width = 0;
    int height = 0;
    // 0xRRGGBB, row by row; a channel the server keeps in fewer bits has them repeated below.
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Nullptr when the display cannot be opened. Errors about windows that have gone are
// ignored: a read of a closed window gives an empty image.
Display* OpenXDisplay(const std::string& name);
bool HasXTest(Display* display);
// The mapped top-level window whose _NET_WM_PID is pid, looked for until the deadline;
// 0 when there is none by then. With a minimum size, smaller windows of the process (wine's
// input-method window) are passed over.
Window FindProcessWindow(Display* display, int pid, std::chrono::milliseconds deadline,
                         int minimumWidth = 0);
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
// Moves the window to the screen's top left corner, where it can be read back whole, with the
// size given, as a player dragging its border does; returns once the server has done it.
void MoveAndResizeWindow(Display* display, Window window, int width, int height);
// Gives the window the keyboard, then presses and releases a key named by its X keysym ("q",
// "Escape", "F11", "Return") with the modifier keys ("Control_L", "Alt_L") held around it.
void TypeKey(Display* display, Window window, const std::string& key,
             const std::vector<std::string>& modifiers = {});

// A text property of a window as the server holds it: the name of its type ("STRING" is
// Latin-1, "COMPOUND_TEXT", "UTF8_STRING"), its bytes, and its text in UTF-8 by Xlib's own
// conversion of that type; an empty type when the window has no such property.
struct TextProperty {
    std::string type;
    std::string bytes;
    std::string utf8;
};
TextProperty ReadTextProperty(Display* display, Window window, const std::string& name);

// A connection of its own that sees the requests a program sends the window manager about
// its windows' state (_NET_WM_STATE messages to the root window), as a window manager does,
// from the moment it is opened. Nullptr when the display cannot be opened.
Display* WatchStateRequests(const std::string& name);
// The window's next request to enter (true) or leave (false) full screen, in the order they
// were sent; nothing when none comes by the deadline. Requests of other windows and about
// other states are passed over.
std::optional<bool> NextFullscreenRequest(Display* watcher, Window window,
                                          std::chrono::milliseconds deadline);
