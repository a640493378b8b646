/*
 * Writes text by its length, so zero bytes inside it are written too.
 */
#include "platform/message_line.h"

void WriteText(std::FILE* out, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
}

void WriteLine(std::FILE* out, const std::string& text) {
    WriteText(out, text + '\n');
}
