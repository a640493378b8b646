/*
 * Acts on key codes and translates the key names of scripts into those codes. PressGameKey handles
 * fullscreen and quit at once and looks other keys up in KeyPoints, where BindKeyToPress has
 * stored a screen point; a hit goes to the press latch like a mouse click.
 */
#include "platform/input/keys.h"

#include <map>
#include <strings.h>

#include "platform/devices.h"
#include "platform/input/press_latch.h"
#include "platform/system/exit_codes.h"
#include "platform/system/program_end.h"

namespace {

struct PressPoint {
    std::uint16_t x, y;
};
std::map<int, PressPoint> KeyPoints;

// A bound key counts as a press at its point; other keys are ignored.
void LatchKeyPress(int key) {
    const auto point = KeyPoints.find(key);
    if (point != KeyPoints.end()) {
        LatchPress(point->second.x, point->second.y);
    }
}

} // namespace

// Binding a key again replaces its earlier point.
void BindKeyToPress(int key, std::uint16_t x, std::uint16_t y) {
    KeyPoints[key] = {x, y};
}

void PressGameKey(int key) {
    if (key == FullscreenKey) {
        TheDevices().toggleFullscreen();
    } else if (key == QuitKey) {
        EndProgram(ExitDone);
    } else {
        LatchKeyPress(key);
    }
}

bool KeyByName(const std::string& name, int& key) {
    if (name.size() == 1 &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
        // Clearing bit 0x20 makes an ASCII letter a capital: 'q' is 0x71 and becomes 0x51, 'Q'.
        key = name[0] & ~0x20;
        return true;
    }
    const struct {
        const char* name;
        int key;
    } named[] = {{"Escape", EscapeKey},
                 {"F11", FullscreenKey},
                 {"Alt+Enter", FullscreenKey},
                 {"Ctrl+Q", QuitKey}};
    for (const auto& entry : named) {
        if (strcasecmp(name.c_str(), entry.name) == 0) {
            key = entry.key;
            return true;
        }
    }
    // An unknown name leaves key untouched.
    return false;
}
