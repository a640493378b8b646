// Placeholder: OutText advances without drawing until its shapes are drawn.
#include "platform/out_text.h"

int DrawOutText(const std::string& text, int, int, int, int, int) {
    return 8 * static_cast<int>(text.size());
}
