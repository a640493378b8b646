#pragma once
// The presents of a program's window as the X server sees them, each with the moment its
// damage reached us: the window is watched from its creation, through the DAMAGE
// extension, and read back through shared memory to tell a black frame from a drawn one.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <optional>

using BenchClock = std::chrono::steady_clock;

struct PresentWatch {
    Display* display = nullptr;
    int damageEventBase = 0;
    Window window = 0;
    Damage damage = 0;
    int width = 0;
    int height = 0;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
};

// False when the server lacks DAMAGE or MIT-SHM. Call before the program starts.
bool BeginPresentWatch(PresentWatch& watch, Display* display);
// The arrival of the next present to the watched window (the first window created since
// BeginPresentWatch), or nothing at the deadline.
std::optional<BenchClock::time_point> NextPresent(PresentWatch& watch,
                                                  BenchClock::time_point deadline);
// Waits until no present came for quiet, at most until deadline; true when it went quiet.
bool WaitUntilQuiet(PresentWatch& watch, std::chrono::milliseconds quiet,
                    BenchClock::time_point deadline);
// True when some pixel of the window is not black.
bool WindowShowsNonBlack(PresentWatch& watch);
void EndPresentWatch(PresentWatch& watch);
