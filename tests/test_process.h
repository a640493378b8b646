#pragma once
// The programs the tests run, the game and the tools: each with its arguments as they are
// (no shell between), its output in files, nothing on its input unless told, and a time
// limit, on Linux and on Windows alike.
#include <string>
#include <vector>

struct ProgramIo {
    std::string out{};    // file for the standard output; empty: discarded
    std::string err{};    // file for the standard error; empty: discarded
    std::string in{};     // file or pipe for the standard input; empty: nothing to read
    std::string folder{}; // the folder the program starts in; empty: this one
    // "NAME=value" sets a variable for the program, "NAME" alone removes it.
    std::vector<std::string> environment{};
};

// The exit code when the program ran too long and was killed, as timeout(1) gives.
constexpr int TimedOut = 124;
// The exit code when the program could not be started.
constexpr int CouldNotStart = 127;

// Runs command (the program first) to its end: its exit code, -1 when a signal ended it,
// TimedOut when it still ran after timeoutMs.
int RunProgram(const std::vector<std::string>& command, const ProgramIo& io, int timeoutMs);
// Starts command without waiting: an id for WaitForExit (and StopProgram on Linux), or -1.
int StartProgram(const std::vector<std::string>& command, const ProgramIo& io);
// The exit code of the program once it ended; -1 when a signal ended it, -2 when it was
// still running after timeoutMs (it is then killed).
int WaitForExit(int id, int timeoutMs);

#ifndef _WIN32
// On Linux each program runs in a process group of its own, which is ended whole when the
// program is stopped or times out. What a program that ended by itself left running (wine's
// processes finish a program's work after it) ends with the test program, even one killed by
// ctest: a watchdog process then ends what is left.
// Kills the program and its group at once, and reaps it.
void StopProgram(int id);
// Whether the program has not ended yet.
bool StillRunning(int id);
// A command of the shell, all it starts in the group; a time limit in the command itself
// (timeout(1) takes a group of its own) is not wanted.
int RunShell(const std::string& command, const ProgramIo& io, int timeoutMs);
#endif
