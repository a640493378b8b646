#pragma once
// Paths are UTF-8 inside the program, as on Linux, and UTF-16 for the Windows API: every
// file the Windows build opens goes through these. Internal to the platform layer.
#include <string>

// UTF-16 from UTF-8; bytes that are not UTF-8 become U+FFFD.
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);
// The path for the wide file calls. One as long as MAX_PATH or longer is made absolute and
// given the \\?\ prefix, so that a data folder deep in a user's documents still opens.
std::wstring WidePath(const std::string& path);
