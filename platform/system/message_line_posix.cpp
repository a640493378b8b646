#include "platform/system/message_line.h"

bool WriteText(std::FILE* out, const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fflush(out) == 0 && written;
}

// A terminal, a file or nothing: the lines went where the user sent them, as they are.
void ExplainUnreadFailuresWith(std::string (*)(const std::string&)) {}

void ShowUnreadFailure() {}
