#pragma once
// The one reader of lines for every file the game reads as text: the word lists and
// ALPHA.TXT, THEMES.TXT, and the player's script. It reads a block at a time as lines are
// taken, so what a file costs is what its reader takes, whatever the file holds; each reader
// keeps its own limits. Internal to the platform layer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct LineRules {
    // Bytes of a line kept; the rest of a longer line is read through and dropped, unless
    // refuseLonger, when the read stops there.
    std::size_t longest = 255;
    bool refuseLonger = false;
    // CR and CR LF end a line as LF does (the data files); otherwise only LF does (scripts).
    bool carriageReturnEndsLine = true;
    // A Ctrl-Z ends the file, as in a DOS text file; it stays unread, so every later read
    // stops at it again.
    bool ctrlZEndsFile = false;
};

struct BlockLines {
    int descriptor = -1;
    std::array<std::uint8_t, 4096> block{};
    std::size_t position = 0; // in block
    std::size_t filled = 0;
};

enum class LineRead {
    Got,     // a line, ended or the last one of the file
    End,     // nothing more: the file's end, or a Ctrl-Z that ends it
    TooLong, // a line longer than allowed, when refused
    Failed,  // a read failed; errno tells why
};

// The next byte, or -1 at the end of the file, -2 when the read failed (errno set).
int PeekByte(BlockLines& file);
// Reads the rest of the line at the position into line and moves past its end.
LineRead ReadBlockLine(BlockLines& file, const LineRules& rules, std::string& line);
