#pragma once
// Names and words from the user shown in a message of one line.
#include <cstdio>
#include <string>

// The text with every control character written as \xNN, so that a name holding a line
// break or an escape cannot break the message it stands in or act on the terminal.
inline std::string Printable(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", code);
            shown += escape;
        } else {
            shown.push_back(c);
        }
    }
    return shown;
}
