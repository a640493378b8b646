#pragma once
// The devices behind the platform layer. One backend supplies all of them: the SDL window,
// the headless twin (no window, no sound, a virtual clock) or the browser page. Everything
// else in platform/ is the same code on each and reaches the devices only through this table.
#include <cstdint>
#include <string>

struct ScreenText;

// A wait with this deadline lasts until an event comes.
constexpr std::uint64_t NoDeadline = UINT64_MAX;

struct Devices {
    // Called once before anything else: the clock starts at 0.
    void (*start)();
    // Called last, as the program ends.
    void (*end)();

    // Opens the 640 x 480 screen; ends the program with exit code 1 when it cannot.
    void (*openScreen)();
    void (*closeScreen)();
    // Shows the framebuffer when it changed since it was last shown. Called whenever the
    // program waits or polls.
    void (*presentIfChanged)();
    // The system pointer follows the mouse driver's pointer.
    void (*setPointerVisible)(bool visible);
    // The window's title, in UTF-8; where there is no window it goes nowhere.
    void (*setTitle)(const std::string& title);
    // Between a window and the whole screen; where there is no window, nothing.
    void (*toggleFullscreen)();
    // What the screen says, as text (platform/video/screen_text.h), whenever it changes; a
    // window ignores it.
    void (*tellScreenText)(const ScreenText& text);

    // Microseconds since start: real, or virtual for the headless twin.
    std::uint64_t (*nowUs)();
    // Sleeps until the clock reaches untilUs, or less when an event comes first, and handles
    // what arrived: presses and keys latched, a closed window ends the program.
    void (*waitUntil)(std::uint64_t untilUs);

    // Opens the sound output; without one the game plays on silently, saying so once.
    void (*openSpeaker)();
    void (*closeSpeaker)();
    // From atUs of the clock on, a square wave of hz, or silence for 0.
    void (*setTone)(unsigned hz, std::uint64_t atUs);

    // Called in waits once the script has run out and its time has passed; may be nullptr,
    // and the program plays on. Where the script is the only player, the program ends.
    void (*scriptRanOut)();
};

// Chosen once at start-up, before any device is used.
void UseDevices(const Devices& devices);
const Devices& TheDevices();
