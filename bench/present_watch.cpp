/*
 * Turns X damage events on one window into present timestamps and reads the window's pixels back
 * through a shared memory image. BeginPresentWatch selects window events on the root; HandleEvent
 * then takes the first created window, attaches damage and an image to it, and replaces the image
 * on a resize. That happens only while NextPresent, or WaitUntilQuiet through it, drains the
 * queue, so WindowShowsNonBlack returns false until one of them has seen the window.
 */
#include "bench/present_watch.h"

#include <algorithm>
#include <cstdint>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

// A non-null image marks the segment as held, so a second call does nothing. XDestroyImage frees
// the image struct, so shmdt takes its address from segment.
void ReleaseImage(PresentWatch& watch) {
    if (watch.image != nullptr) {
        XShmDetach(watch.display, &watch.segment);
        XDestroyImage(watch.image);
        shmdt(watch.segment.shmaddr);
        shmctl(watch.segment.shmid, IPC_RMID, nullptr);
        watch.image = nullptr;
    }
}

void AttachImage(PresentWatch& watch) {
    ReleaseImage(watch);
    const int screen = DefaultScreen(watch.display);
    watch.image = XShmCreateImage(
        watch.display, DefaultVisual(watch.display, screen),
        static_cast<unsigned>(DefaultDepth(watch.display, screen)), ZPixmap, nullptr,
        &watch.segment, static_cast<unsigned>(watch.width), static_cast<unsigned>(watch.height));
    if (watch.image == nullptr) {
        return;
    }
    // XShmCreateImage allocates no pixels, but its bytes_per_line, row padding included, gives the
    // segment size.
    watch.segment.shmid =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(watch.image->bytes_per_line) * watch.height,
               IPC_CREAT | 0600);
    watch.segment.shmaddr = watch.image->data =
        static_cast<char*>(shmat(watch.segment.shmid, nullptr, 0));
    watch.segment.readOnly = False;
    XShmAttach(watch.display, &watch.segment);
}

// Handles one event; true when it was a present to the watched window.
bool HandleEvent(PresentWatch& watch, const XEvent& event) {
    if (event.type == CreateNotify && watch.window == 0) {
        watch.window = event.xcreatewindow.window;
        watch.width = event.xcreatewindow.width;
        watch.height = event.xcreatewindow.height;
        watch.damage = XDamageCreate(watch.display, watch.window, XDamageReportRawRectangles);
        AttachImage(watch);
        XSync(watch.display, False);
        return false;
    }
    // A plain move keeps the image; only a new size needs another, since XShmGetImage reads an
    // area of the image's own dimensions.
    if (event.type == ConfigureNotify && event.xconfigure.window == watch.window &&
        (event.xconfigure.width != watch.width || event.xconfigure.height != watch.height)) {
        watch.width = event.xconfigure.width;
        watch.height = event.xconfigure.height;
        AttachImage(watch);
        return false;
    }
    if (event.type == watch.damageEventBase + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        return damage.drawable == watch.window;
    }
    return false;
}

} // namespace

bool BeginPresentWatch(PresentWatch& watch, Display* display) {
    watch = PresentWatch{};
    watch.display = display;
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &watch.damageEventBase, &errorBase) ||
        !XShmQueryExtension(display)) {
        return false;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // The round trip brings in what the server had already sent, so the loop below can discard it.
    XSync(display, False);
    // Events of earlier programs' windows are not this one's.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
    return true;
}

std::optional<BenchClock::time_point> NextPresent(PresentWatch& watch,
                                                  BenchClock::time_point deadline) {
    for (;;) {
        // Xlib may already hold events it read off the socket, which poll would not report, so the
        // queue is emptied before each wait.
        while (XPending(watch.display) > 0) {
            XEvent event;
            XNextEvent(watch.display, &event);
            if (HandleEvent(watch, event)) {
                return BenchClock::now();
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - BenchClock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd ready{ConnectionNumber(watch.display), POLLIN, 0};
        // Rounds up: 400 us left become 1 ms, where truncation would give 0 and spin until the
        // deadline.
        poll(&ready, 1, static_cast<int>((left.count() + 999) / 1000));
    }
}

bool WaitUntilQuiet(PresentWatch& watch, std::chrono::milliseconds quiet,
                    BenchClock::time_point deadline) {
    for (;;) {
        const auto start = BenchClock::now();
        if (!NextPresent(watch, std::min(deadline, start + quiet))) {
            // Nothing came, but perhaps only because the deadline cut the wait short: with quiet
            // at 200 ms and 150 ms left, this is false.
            return start + quiet <= deadline;
        }
        if (BenchClock::now() >= deadline) {
            return false;
        }
    }
}

bool WindowShowsNonBlack(PresentWatch& watch) {
    if (watch.image == nullptr ||
        !XShmGetImage(watch.display, watch.window, watch.image, 0, 0, AllPlanes)) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const std::uint32_t*>(watch.image->data);
    const std::size_t count =
        static_cast<std::size_t>(watch.image->bytes_per_line) / 4 * watch.height;
    for (std::size_t i = 0; i < count; ++i) {
        // The mask drops the top byte, so a pixel of 0xFF000000 counts as black.
        if ((bytes[i] & 0xFFFFFFu) != 0) {
            return true;
        }
    }
    return false;
}

void EndPresentWatch(PresentWatch& watch) {
    ReleaseImage(watch);
    if (watch.display != nullptr) {
        XSelectInput(watch.display, DefaultRootWindow(watch.display), NoEventMask);
        XSync(watch.display, False);
    }
    watch = PresentWatch{};
}
