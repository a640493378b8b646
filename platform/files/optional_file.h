#pragma once
// A data file the game can do without: its lines, or none when it is missing, is not a
// regular file or cannot be read. Nothing of it is ever a fatal error.
#include <cstddef>
#include <string>
#include <vector>

// The first maxLines lines of the named data file, each cut at 255 bytes; a line ends at
// CR, CR LF or LF. No more of the file is read than those lines need.
std::vector<std::string> ReadOptionalLines(const std::string& name, std::size_t maxLines);
