#pragma once
// The files the program writes at the player's request: the script's shots and the tone
// log, named by the player in UTF-8.
#include <cstdio>
#include <string>

// The file at path, emptied, open for writing bytes as they are (no line-end translation);
// nullptr with errno set when it cannot be.
std::FILE* OpenOutputFile(const std::string& path);
// Why nothing named so can be written, whatever the disk holds, as the end of a one-line
// message; empty when the name is fine. On Windows a name such as aux.png or nul.txt is the
// device AUX or NUL, whatever follows the dot: the bytes would go to the device in silence.
// A device's bare name (NUL) is taken as asked for. Other systems refuse no name: their
// openers skip the question (OutputNamesCanBeDevices).
std::string OutputNameRefused(const std::string& path);
#ifdef _WIN32
constexpr bool OutputNamesCanBeDevices = true;
#else
constexpr bool OutputNamesCanBeDevices = false;
#endif
