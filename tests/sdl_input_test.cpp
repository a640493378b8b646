// The window's keys and mouse buttons as SDL hands them over, and its title off X: each letter key
// presses its own letter's button, Shift and Caps Lock or not, Escape presses "Fin", F11 and
// Alt+Enter ask for full screen; a held key's repeats, Enter alone, the other keys and a right or
// middle click press nothing, and a left click presses the screen point under it. The events are
// put in SDL's queue as the X server's would come, in a window of SDL's dummy driver; the window
// test types a real key through the X server.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/devices.h"
#include "platform/input/keys.h"
#include "platform/input/press_latch.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_devices.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_screen.h"
#include "platform/sdl/sdl_title.h"
#include "platform/start/options.h"
#include "tests/system_helpers.h"

namespace {

int FullscreenRequests = 0;
void CountFullscreenRequest() {
    ++FullscreenRequests;
}

// Each key the board binds is bound here to a point of its own, which tells which key it was.
constexpr int NoPress = -1;
constexpr int AClick = 0;
std::pair<std::uint16_t, std::uint16_t> KeyPoint(int key) {
    return key == EscapeKey ? std::pair<std::uint16_t, std::uint16_t>{400, 300}
                            : std::pair<std::uint16_t, std::uint16_t>{
                                  static_cast<std::uint16_t>(10 * (key - 'A')), 7};
}

SDL_Event KeyDown(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = code;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event ButtonDown(Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return event;
}

struct InputRow {
    std::string why;
    SDL_Event event;
    int pressedKey;             // the bound key whose point was pressed, AClick or NoPress
    int pressX = 0, pressY = 0; // for AClick: the screen point pressed
    int fullscreenRequests = 0;
};

std::vector<InputRow> Rows() {
    std::vector<InputRow> rows;
    // As the keyboard lies, so that a key mapped to its neighbour presses another letter.
    for (const char letter : std::string("QAZWSXEDCRFVTGBYHNUJMIKOLP")) {
        const SDL_Keycode code = SDLK_a + (letter - 'A');
        rows.push_back({std::string("the key ") + letter, KeyDown(code), letter});
    }
    rows.push_back({"Shift+E", KeyDown(SDLK_e, KMOD_LSHIFT), 'E'});
    rows.push_back({"M with Caps Lock", KeyDown(SDLK_m, KMOD_CAPS), 'M'});
    rows.push_back({"Escape", KeyDown(SDLK_ESCAPE), EscapeKey});
    rows.push_back({"a held key's repeat", KeyDown(SDLK_h, KMOD_NONE, 1), NoPress});
    rows.push_back({"a held Escape's repeat", KeyDown(SDLK_ESCAPE, KMOD_NONE, 1), NoPress});
    rows.push_back({"F11", KeyDown(SDLK_F11), NoPress, 0, 0, 1});
    rows.push_back({"Alt+Enter", KeyDown(SDLK_RETURN, KMOD_LALT), NoPress, 0, 0, 1});
    rows.push_back({"a held F11's repeat", KeyDown(SDLK_F11, KMOD_NONE, 1), NoPress});
    rows.push_back({"Enter", KeyDown(SDLK_RETURN), NoPress});
    rows.push_back({"a digit", KeyDown(SDLK_1), NoPress});
    rows.push_back({"the space bar", KeyDown(SDLK_SPACE), NoPress});
    // The window is at scale 2: a window pixel's screen pixel is at half its coordinates.
    rows.push_back({"a left click", ButtonDown(SDL_BUTTON_LEFT, 501, 300), AClick, 250, 150});
    rows.push_back({"a right click", ButtonDown(SDL_BUTTON_RIGHT, 501, 300), NoPress});
    rows.push_back({"a middle click", ButtonDown(SDL_BUTTON_MIDDLE, 501, 300), NoPress});
    return rows;
}

class SdlInputTest : public testing::Test {
  protected:
    void SetUp() override {
        SetEnvironment("SDL_VIDEODRIVER", "dummy");
        devices = SdlDevices();
        devices.toggleFullscreen = CountFullscreenRequest;
        UseDevices(devices);
        MutableOptions().scale = 2;
        OpenSdlScreen();
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            BindKeyToPress(letter, KeyPoint(letter).first, KeyPoint(letter).second);
        }
        BindKeyToPress(EscapeKey, KeyPoint(EscapeKey).first, KeyPoint(EscapeKey).second);
        // What the window's opening queued.
        WaitForSdlEvents(SdlNowUs() + 20000);
        std::uint16_t count = 0, x = 0, y = 0;
        TakePresses(count, x, y);
    }
    void TearDown() override {
        CloseSdlScreen();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Devices devices{};
};

TEST_F(SdlInputTest, EachKeyAndButtonPressesWhatItShould) {
    for (InputRow& row : Rows()) {
        SCOPED_TRACE(row.why);
        FullscreenRequests = 0;
        ASSERT_EQ(SDL_PushEvent(&row.event), 1) << SDL_GetError();
        WaitForSdlEvents(SdlNowUs() + 20000);
        std::uint16_t count = 0, x = 0, y = 0;
        TakePresses(count, x, y);
        EXPECT_EQ(FullscreenRequests, row.fullscreenRequests);
        if (row.pressedKey == NoPress) {
            EXPECT_EQ(count, 0) << "pressed (" << x << ", " << y << ")";
            continue;
        }
        ASSERT_EQ(count, 1);
        if (row.pressedKey == AClick) {
            EXPECT_EQ(std::pair(int{x}, int{y}), std::pair(row.pressX, row.pressY));
        } else {
            EXPECT_EQ(std::pair(x, y), KeyPoint(row.pressedKey));
        }
    }
}

// A wait shorter than the event wait's margin polls and sleeps the rest; one whose deadline
// has passed returns at once. Neither loses a key: it is taken then or by the next wait.
TEST_F(SdlInputTest, AShortOrPassedWaitEndsOnTimeAndLosesNoKey) {
    std::uint16_t count = 0, x = 0, y = 0;
    const std::uint64_t start = SdlNowUs();
    WaitForSdlEvents(start + 500);
    EXPECT_GE(SdlNowUs(), start + 500) << "the wait ended early";

    SDL_Event key = KeyDown(SDLK_a);
    ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
    WaitForSdlEvents(SdlNowUs() + 500);
    TakePresses(count, x, y);
    EXPECT_EQ(count, 1) << "the key that came before a short wait";

    key = KeyDown(SDLK_b);
    ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
    WaitForSdlEvents(SdlNowUs() - 1);
    WaitForSdlEvents(SdlNowUs() + 20000);
    TakePresses(count, x, y);
    EXPECT_EQ(count, 1) << "the key that came before a wait whose deadline had passed";
    EXPECT_EQ(std::pair(x, y), KeyPoint('B'));
}

// A window system other than X's (SDL's dummy driver stands in for Wayland) takes the title
// through SDL alone.
TEST_F(SdlInputTest, AWindowOffXTakesItsTitleThroughSdl) {
    const std::string title = "Le Vorne - P\xC3\xA2tisseries";
    SetSdlTitle(title);
    EXPECT_EQ(std::string(SDL_GetWindowTitle(SdlWindow())), title);
}

} // namespace
