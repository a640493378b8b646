/*
 * Finds another process's window by polling the root window's children, reads it back as 0xRRGGBB
 * pixels, and drives it with XTest input and client messages. Opening a display also installs an
 * error handler for the whole process, so requests on a vanished window come back as failed calls,
 * which the readers turn into empty results. The waiting functions try once before they look at
 * the clock, so a zero deadline still gets one attempt. Full-screen requests arrive on a
 * connection of their own, which has to be opened before the program sends them.
 */
#include "xclient/x_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace {
// Xlib's default handler ends the process on a protocol error; returning from this one lets the
// failed call report the failure to its caller instead.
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

// Gives -1 when the property is missing or is not a single 32-bit cardinal, so such a window
// matches no real PID.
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
            // Xlib hands over format 32 data as an array of long, even where long has 64 bits, so
            // the value is read as a long and not as a 32-bit integer.
            pid = *reinterpret_cast<long*>(data);
        }
        XFree(data);
    }
    return pid;
}

// Looks at direct children of the root, so a window that a window manager has put inside a frame
// is not found. The children come in stacking order from the bottom, and the lowest match wins.
Window MappedWindowOf(Display* display, int pid, int minimumWidth) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return 0;
    }
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes{};
        // A window destroyed since the tree was queried fails one of these reads and is passed
        // over.
        if (WindowPid(display, children[i]) == pid &&
            XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && attributes.width >= minimumWidth) {
            found = children[i];
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

} // namespace

Window FindProcessWindow(Display* display, int pid, std::chrono::milliseconds deadline,
                         int minimumWidth) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        const Window window = MappedWindowOf(display, pid, minimumWidth);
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
    // With no children the list is null and the count 0, which makes an empty range and the answer
    // false.
    const bool found = std::find(children, children + count, window) != children + count;
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

namespace {

// The channel of a true-colour pixel under mask, in 8 bits: a channel of fewer (a 16-bit
// screen's 5 or 6) has its bits repeated below, as 0xFF stays 0xFF and 0 stays 0.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
    // Without this return the search for the lowest set bit below would never find one.
    if (mask == 0) {
        return 0;
    }
    // Position and width of the channel: a mask of 0xF800 gives shift 11 and bits 5.
    int shift = 0, bits = 0;
    while (((mask >> shift) & 1) == 0) {
        ++shift;
    }
    while (((mask >> (shift + bits)) & 1) != 0) {
        ++bits;
    }
    const std::uint32_t value = static_cast<std::uint32_t>((pixel & mask) >> shift);
    std::uint32_t wide = 0;
    int filled = 0;
    // Repeats the value until at least 8 bits are filled, then drops the surplus at the low end. A
    // 5-bit 16 becomes 16 << 5 | 16 = 528 with 10 bits filled, and 528 >> 2 = 132. An 8-bit
    // channel passes through unchanged in one round.
    for (; filled < 8; filled += bits) {
        wide = wide << bits | value;
    }
    return wide >> (filled - 8);
}

} // namespace

WindowImage ReadWindow(Display* display, Window window) {
    WindowImage image;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return image;
    }
    // The server refuses this for a window that is unmapped or reaches past the screen's edge, and
    // the result is then an empty image. Another window lying on top can show up in the pixels.
    XImage* got = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (got == nullptr) {
        return image;
    }
    image.width = attributes.width;
    image.height = attributes.height;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // A 24-bit screen's pixels come as 32-bit words in this machine's order: copied row by row,
    // which a window of two thousand pixels across needs to be read back in good time.
    const bool words = got->bits_per_pixel == 32 && got->byte_order == ImageByteOrder(display);
    for (int y = 0; y < image.height; ++y) {
        std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        if (words) {
            // The server may pad its rows, so the source advances by bytes_per_line while the
            // destination is packed at width pixels a row.
            std::memcpy(row, got->data + static_cast<std::ptrdiff_t>(y) * got->bytes_per_line,
                        static_cast<std::size_t>(image.width) * 4);
            // The words are taken as 0xRRGGBB already; the top byte carries no colour and is
            // cleared so that pixels compare equal to plain colour values.
            for (int x = 0; x < image.width; ++x) {
                row[x] &= 0xFFFFFFu;
            }
            continue;
        }
        for (int x = 0; x < image.width; ++x) {
            // XGetPixel deals with the image's byte order and pixel size, and the visual's masks
            // then tell where each channel lies.
            const unsigned long pixel = XGetPixel(got, x, y);
            row[x] = Channel(pixel, attributes.visual->red_mask) << 16 |
                     Channel(pixel, attributes.visual->green_mask) << 8 |
                     Channel(pixel, attributes.visual->blue_mask);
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
        // An empty image is never passed to accept, so accept may index pixels within the image's
        // size. At the deadline the image returned may be empty or one that accept refused.
        if ((!image.pixels.empty() && accept(image)) || std::chrono::steady_clock::now() >= until) {
            return image;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void MovePointerTo(Display* display, Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    // XTest places the pointer in root coordinates, so the window's own are translated first.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XFlush(display);
}

void PressLeftButton(Display* display) {
    // The event goes to wherever the pointer is, so it has to be moved there beforehand. The last
    // argument is a delay in milliseconds, and CurrentTime is 0, meaning none.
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
    // Waits until the server has processed the motion, press and release; the program may still
    // have to read them.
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
    // With an empty event mask the server delivers the message to the client that created the
    // window. That client decides whether to close, and nothing here waits for it.
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
}

void MoveAndResizeWindow(Display* display, Window window, int width, int height) {
    // The server rejects a width or height of 0, and with the error ignored the window keeps its
    // old geometry.
    XMoveResizeWindow(display, window, 0, 0, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    XSync(display, False);
}

void TypeKey(Display* display, Window window, const std::string& key,
             const std::vector<std::string>& modifiers) {
    // XTest key events go to whichever window has the focus, so it is set before any key is
    // pressed.
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    std::vector<KeyCode> held;
    for (const std::string& modifier : modifiers) {
        held.push_back(XKeysymToKeycode(display, XStringToKeysym(modifier.c_str())));
    }
    // A keycode names a physical key without its shift level: "a" and "A" can give the same code,
    // so a capital needs a Shift key among the modifiers.
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key.c_str()));
    // SDL takes a key's release for the keyboard's own repeat when a press of the same key
    // waits behind it with a server time less than two milliseconds later: it drops the
    // release, so the press is a held key's repeat, which the game ignores. A game still busy
    // with the key before (going full screen) can have the release unread when the next press
    // comes, and a test types far faster than a player: the server holds the first press back
    // a while so that it is stamped well after everything typed before it.
    constexpr unsigned long PressDelayMs = 10;
    unsigned long delay = PressDelayMs;
    // The first event sent carries the delay and the rest follow at once. For Return with Alt_L,
    // Alt_L waits 10 ms and Return 0; without modifiers the key itself waits.
    for (const KeyCode modifier : held) {
        XTestFakeKeyEvent(display, modifier, True, delay);
        delay = 0;
    }
    XTestFakeKeyEvent(display, code, True, delay);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    // Modifiers are released in reverse order, after the key, so that they are all still down
    // while it is pressed and released.
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier) {
        XTestFakeKeyEvent(display, *modifier, False, CurrentTime);
    }
    XSync(display, False);
}

TextProperty ReadTextProperty(Display* display, Window window, const std::string& name) {
    TextProperty text;
    XTextProperty property{};
    if (XGetTextProperty(display, window, &property, XInternAtom(display, name.c_str(), False)) ==
        0) {
        return text;
    }
    if (property.encoding != None) {
        char* type = XGetAtomName(display, property.encoding);
        text.type = type;
        XFree(type);
    }
    if (property.value != nullptr) {
        // The raw bytes are kept whatever the conversion below does, so they remain available when
        // utf8 stays empty.
        text.bytes.assign(reinterpret_cast<const char*>(property.value), property.nitems);
        char** list = nullptr;
        int count = 0;
        // A negative result is a failure, while a positive one counts characters that could not be
        // converted and still comes with a list. Strings separated by null bytes are joined
        // without a separator: "ab" and "cd" give "abcd".
        if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= 0 &&
            list != nullptr) {
            for (int i = 0; i < count; ++i) {
                text.utf8 += list[i];
            }
            XFreeStringList(list);
        }
        XFree(property.value);
    }
    return text;
}

Display* WatchStateRequests(const std::string& name) {
    Display* watcher = OpenXDisplay(name);
    if (watcher != nullptr) {
        // Messages sent to the root window with this mask reach every client listening for it;
        // only the redirection, which would make this client the window manager, is exclusive.
        XSelectInput(watcher, DefaultRootWindow(watcher), SubstructureNotifyMask);
        // Makes sure the server has the selection before this returns, so a request sent
        // afterwards is not missed.
        XSync(watcher, False);
    }
    return watcher;
}

std::optional<bool> NextFullscreenRequest(Display* watcher, Window window,
                                          std::chrono::milliseconds deadline) {
    const Atom state = XInternAtom(watcher, "_NET_WM_STATE", False);
    const Atom fullscreen = XInternAtom(watcher, "_NET_WM_STATE_FULLSCREEN", False);
    constexpr long Remove = 0, Add = 1;
    const auto until = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        // Xlib may already have read events off the socket into its own queue, where poll would
        // not see them, so the queue is emptied before each wait. Returning at the first match
        // leaves later requests queued for the next call.
        while (XPending(watcher) > 0) {
            XEvent event{};
            XNextEvent(watcher, &event);
            const XClientMessageEvent& message = event.xclient;
            // One message can change two states at once, so full screen is looked for in both
            // property slots.
            if (event.type != ClientMessage || message.message_type != state ||
                message.window != window ||
                (static_cast<Atom>(message.data.l[1]) != fullscreen &&
                 static_cast<Atom>(message.data.l[2]) != fullscreen)) {
                continue;
            }
            // Another action, such as a toggle, does not say which state is wanted and is passed
            // over.
            if (message.data.l[0] == Add || message.data.l[0] == Remove) {
                return message.data.l[0] == Add;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd ready{ConnectionNumber(watcher), POLLIN, 0};
        // The result is not needed: after an event, a timeout or an interruption the loop checks
        // the queue and the clock again. Each wait is capped at 50 ms, or the time left if that is
        // shorter.
        poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
    }
}
