/*
 * Routes a key code to the fullscreen switch, the program's end or the press latch, and translates
 * key names into the same codes, so a named key can be passed straight to PressGameKey.
 */
#include "platform/keys.h"

#include <strings.h>

#include "platform/devices.h"
#include "platform/press_latch.h"
#include "platform/program_end.h"

void PressGameKey(int key) {
    if (key == FullscreenKey) {
        TheDevices().toggleFullscreen();
    } else if (key == QuitKey) {
        EndProgram(0);
    } else {
        LatchKeyPress(key);
    }
}

bool KeyByName(const std::string& name, int& key) {
    if (name.size() == 1 &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
        // Capitals and small letters give one code: 'a' is 0x61 and becomes 0x41, 'A'.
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
    // The caller's key is unchanged when no name matches.
    return false;
}
