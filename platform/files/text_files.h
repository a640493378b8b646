#pragma once
// The data files read as text: the word lists and ALPHA.TXT, line by line.
#include <cstdint>
#include <string>

#include "platform/files/block_lines.h"
#include "platform/files/file_errors.h"
#include "platform/short_text.h"

// A text file: a line ends at CR, CR LF or a lone LF; a Ctrl-Z ends the file. It is read a
// block at a time as its lines are taken. Every operation that fails is a fatal file error
// naming the file.
struct TextFile {
    std::string name;
    BlockLines lines;
    bool open = false;
};
// Anything but a regular file (a folder, a FIFO, a device) is refused as access denied.
void OpenTextFile(TextFile& file, const std::string& name);
bool TextFileAtEnd(TextFile& file);
// Reads the rest of the line, keeping at most 255 characters, and moves past its end.
ShortText ReadTextLine(TextFile& file);
// Reads one character of the line (CR at a line's end) and moves past the rest of the line.
std::uint8_t ReadFirstCharOfLine(TextFile& file);
void CloseTextFile(TextFile& file);
