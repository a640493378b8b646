#pragma once
// The data files: text files read line by line and byte files read in blocks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/short_text.h"

// DOS error numbers, reported as the exit code of a fatal file error.
enum FileErrorCode {
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    FileAccessDenied = 5,
    DiskReadError = 100,
    FileNotOpen = 103,
};

// Where the data files are read; set once at start-up.
void SetDataDirectory(const std::string& directory);
const std::string& DataDirectory();
// The path of a data file: its exact name, or else a name in the data directory that
// differs only in case.
std::string DataFilePath(const std::string& name);
// The same for a file in another folder.
std::string FilePathInFolder(const std::string& folder, const std::string& name);

// Prints "Runtime error N: REASON: NAME" on standard output and ends the program with N.
[[noreturn]] void FatalFileError(int code, const std::string& name);

// A text file: a line ends at CR, CR LF or a lone LF; a Ctrl-Z ends the file. It is read a
// block at a time as its lines are taken, so what it costs is what the caller reads, whatever
// the file holds. Every operation that fails is a fatal file error naming the file.
struct TextFile {
    std::string name;
    int descriptor = -1;
    std::array<std::uint8_t, 4096> block{};
    std::size_t position = 0; // in block
    std::size_t filled = 0;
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

// A byte file, opened for reading only. The caller handles each failure itself.
struct ByteFile {
    std::FILE* handle = nullptr;
    std::string name;
};
// False when the file cannot be opened; anything but a regular file cannot.
bool OpenByteFile(ByteFile& file, const std::string& name);
// Reads up to count bytes; returns how many were read (fewer at the end or on an error).
std::size_t ReadBytes(ByteFile& file, void* buffer, std::size_t count);
// False when the close failed.
bool CloseByteFile(ByteFile& file);
