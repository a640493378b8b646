#pragma once
// The program's own messages, and the player's names and words quoted in them, written at once
// through stdio: the iostreams' start-up alone would cost the program half a megabyte of memory.
#include <cstdio>
#include <string>

// The text's bytes as they are, then a line end; flushed at once.
void WriteLine(std::FILE* out, const std::string& text);
// The text's bytes as they are; flushed at once. False, with errno, when they were not all
// written.
bool WriteText(std::FILE* out, const std::string& text);
// As the program ends with a failure: where its lines reached no one (a Windows program
// started from Explorer), the last of them, the failure's own, is shown in a message box.
void ShowUnreadFailure();
// The box shows explain(line) instead of the line alone: start-up knows more than this floor
// (where the data was looked for). Set once; the lines themselves stay as they are.
void ExplainUnreadFailuresWith(std::string (*explain)(const std::string& line));

// The text with every control character and every byte from 0x80 up written as \xNN, so
// that a name holding a line break, an escape or a byte a terminal takes for one (0x9B)
// cannot break the message it stands in or act on the terminal.
std::string Printable(const std::string& text);
