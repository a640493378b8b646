#pragma once
// The files the program writes at the player's request: the script's shots and the tone
// log, named by the player in UTF-8.
#include <cstdio>
#include <string>

// The file at path, emptied, open for writing bytes as they are (no line-end translation);
// nullptr with errno set when it cannot be.
std::FILE* OpenOutputFile(const std::string& path);
