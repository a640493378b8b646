#include "xclient/x_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <thread>

namespace {
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}
} // namespace

Display* OpenXDisplay(const std::string& name) {
    XSetErrorHandler(IgnoreError);
    return XOpenDisplay(name.c_str());
}

bool HasXTest(Display* display) {
    int event = 0, error = 0, major = 0, minor = 0;
    return XTestQueryExtension(display, &event, &error, &major, &minor) != 0;
}

namespace {

long WindowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32 && count == 1) {
            pid = *reinterpret_cast<long*>(data);
        }
        XFree(data);
    }
    return pid;
}

Window MappedWindowOf(Display* display, int pid) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return 0;
    }
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes{};
        if (WindowPid(display, children[i]) == pid &&
            XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            found = children[i];
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

} // namespace

Window FindProcessWindow(Display* display, int pid, std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        const Window window = MappedWindowOf(display, pid);
        if (window != 0 || std::chrono::steady_clock::now() >= until) {
            return window;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool WindowExists(Display* display, Window window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return false;
    }
    const bool found = std::find(children, children + count, window) != children + count;
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

WindowImage ReadWindow(Display* display, Window window) {
    WindowImage image;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return image;
    }
    XImage* got = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (got == nullptr) {
        return image;
    }
    image.width = attributes.width;
    image.height = attributes.height;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.pixels[static_cast<std::size_t>(y) * image.width + x] =
                static_cast<std::uint32_t>(XGetPixel(got, x, y)) & 0xFFFFFFu;
        }
    }
    XDestroyImage(got);
    return image;
}

WindowImage WaitForImage(Display* display, Window window,
                         const std::function<bool(const WindowImage&)>& accept,
                         std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        WindowImage image = ReadWindow(display, window);
        if ((!image.pixels.empty() && accept(image)) || std::chrono::steady_clock::now() >= until) {
            return image;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void MovePointerTo(Display* display, Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XFlush(display);
}

void PressLeftButton(Display* display) {
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XFlush(display);
}

void ReleaseLeftButton(Display* display) {
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XFlush(display);
}

void ClickAt(Display* display, Window window, int x, int y) {
    MovePointerTo(display, window, x, y);
    PressLeftButton(display);
    ReleaseLeftButton(display);
    XSync(display, False);
}

void SendDeleteMessage(Display* display, Window window) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
}
