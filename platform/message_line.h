#pragma once
// The program's own messages, written at once through stdio: the iostreams' start-up alone
// would cost the program half a megabyte of memory.
#include <cstdio>
#include <string>

// The text's bytes as they are, then a line end; flushed at once.
void WriteLine(std::FILE* out, const std::string& text);
// The text's bytes as they are; flushed at once.
void WriteText(std::FILE* out, const std::string& text);
