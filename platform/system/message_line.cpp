/*
 * Builds message lines and escapes quoted names; WriteText does the output.
 */
#include "platform/system/message_line.h"

#include <cstdio>

void WriteLine(std::FILE* out, const std::string& text) {
    // One call, since WriteText on Windows keeps only the last unread text.
    WriteText(out, text + '\n');
}

std::string Printable(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        // Where char is signed, 0x9B would otherwise format as FFFFFF9B, cut to \xFF.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code >= 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", code);
            shown += escape;
        } else {
            shown.push_back(c);
        }
    }
    return shown;
}
