#pragma once
// Opening and reading the files the player can hand the game. Only regular files are read:
// a FIFO would block the open with the window frozen, and a device such as /dev/zero never
// ends. Internal to the platform layer.
#include <cstddef>
#include <string>
#include <sys/types.h>

// A descriptor open for reading when path names a regular file (or a link to one);
// otherwise -1 with errno set: EACCES for a folder, a FIFO, a device or a socket.
int OpenRegularFile(const std::string& path);
// A descriptor open for reading on anything but a folder (for the player's own script,
// which may come through a pipe); -1 with errno set, EISDIR for a folder.
int OpenReadableFile(const std::string& path);
// The system's own open behind both (regular_files_posix.cpp, regular_files_windows.cpp):
// onlyRegular refuses all but a regular file, else only a folder is refused.
int OpenFileToRead(const std::string& path, bool onlyRegular);
// read(2) that carries on after a signal interrupted it, or ends the program when it was a
// stop signal; -1 with errno on a real failure.
ssize_t ReadResuming(int descriptor, void* buffer, std::size_t count);
