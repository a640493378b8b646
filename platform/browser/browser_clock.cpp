// The page's clock, and the wait that sleeps until a deadline or the page's next click or
// key. The module sleeps through Asyncify, giving the page back its event loop: a game
// waiting for a click costs no CPU, and the click wakes it at once.
//
// The browser's timers wake a millisecond or more after they were due. Were the clock the
// page's real time, each late wake-up would lengthen the tone that sounds through the wait,
// and a jingle would drift from its cue by all of them together. Instead a wait that ran to
// its deadline leaves the clock on that deadline, and real time may run up to SlackUs ahead
// of it: a late wake-up shortens the next wait, and the tones, stamped with this clock,
// keep their cue's spacing exactly.
#include <emscripten.h>

#include <algorithm>

#include "platform/browser/browser_clock.h"
#include "platform/devices.h"
#include "platform/input/keys.h"
#include "platform/input/press_latch.h"

namespace {

constexpr std::uint64_t SlackUs = 30000;

double StartMs = 0;
std::uint64_t ReachedUs = 0;

// clang-format off
// The game may end inside the wake-up; its exit is the end of the program, no page error.
EM_JS(void, SleepOnPage, (double ms), {
    Asyncify.handleSleep(function(wakeUp) {
        Module.levorne.sleep(ms).then(function() {
            try {
                wakeUp();
            } catch (error) {
                if (!(error instanceof ExitStatus)) {
                    throw error;
                }
            }
        });
    });
});
// Moves the page's oldest press or key into x and y; returns its kind, 0 when none waits.
EM_JS(int, TakePageEvent, (int* x, int* y), {
    const event = Module.levorne.takeEvent();
    HEAP32[x >> 2] = event[1];
    HEAP32[y >> 2] = event[2];
    return event[0];
});
// clang-format on

constexpr int PagePress = 1;
constexpr int PageKey = 2;

std::uint64_t RealUs() {
    return static_cast<std::uint64_t>((emscripten_get_now() - StartMs) * 1000.0);
}

// Hands the page's presses to the mouse driver and its keys to the game; true when any came.
bool LatchPageEvents() {
    bool any = false;
    int x = 0;
    int y = 0;
    for (int kind = TakePageEvent(&x, &y); kind != 0; kind = TakePageEvent(&x, &y)) {
        any = true;
        if (kind == PagePress) {
            LatchPress(x, y);
        } else if (kind == PageKey) {
            PressGameKey(x);
        }
    }
    return any;
}

} // namespace

void StartBrowserClock() {
    StartMs = emscripten_get_now();
    ReachedUs = 0;
}

std::uint64_t BrowserNowUs() {
    const std::uint64_t real = RealUs();
    return std::max(real > SlackUs ? real - SlackUs : 0, ReachedUs);
}

void WaitForPageEvents(std::uint64_t untilUs) {
    for (;;) {
        if (LatchPageEvents()) {
            return;
        }
        const std::uint64_t real = RealUs();
        if (untilUs != NoDeadline && real >= untilUs) {
            ReachedUs = std::max(ReachedUs, untilUs);
            return;
        }
        // Below 0: until the next press or key.
        SleepOnPage(untilUs == NoDeadline ? -1.0 : static_cast<double>(untilUs - real) / 1000.0);
    }
}
