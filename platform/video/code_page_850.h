#pragma once
// The game's texts are bytes of the PC's code page 850; pages and logs take UTF-8.
#include <string>

#include "platform/short_text.h"

// Every byte has its character: the capitals and the accented letters, and the box drawing.
std::string Utf8FromCodePage850(const ShortText& text);
