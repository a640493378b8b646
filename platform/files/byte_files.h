#pragma once
// The data files read as bytes: the pictures, in blocks.
#include <cstddef>
#include <cstdio>
#include <string>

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
