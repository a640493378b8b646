#pragma once
// Every exit code of the program: its own few, and the DOS error numbers a fatal file error
// ends with, as the DOS program's runtime did.

// The game ended as the player asked: "Fin", Escape, a closed window, a stop signal, the
// script's end; also the help and the version, written whole.
constexpr int ExitDone = 0;
// The graphics screen could not open, or the help or the version could not be written.
constexpr int ExitFailed = 1;
// A command line, a script or an output file the program cannot take, said in one line.
constexpr int ExitRefused = 2;

// The DOS error numbers, reported as the exit code of a fatal file error.
enum FileErrorCode {
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    FileAccessDenied = 5,
    DiskReadError = 100,
    DiskWriteError = 101,
    FileNotOpen = 103,
};
