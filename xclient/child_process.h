#pragma once
// Programs started by the window test and the benchmark, each in a process group of its own
// that is ended whole when the program is stopped; what a program that ended by itself left
// running ends with this program.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct ChildProcess {
    int pid = -1;
};

// Starts program with arguments; extraEnvironment entries ("NAME=value") are added to
// this process's environment, replacing a variable of the same name. Standard output and
// error go to outputFile when it is given. The PID is -1 when the program cannot start.
ChildProcess StartChild(const std::vector<std::string>& command,
                        const std::vector<std::string>& extraEnvironment,
                        const std::string& outputFile = "");
// The exit code (128 + N for signal N) once the child has ended, or nothing when it is
// still running at the deadline.
std::optional<int> WaitForChild(ChildProcess& child, std::chrono::milliseconds deadline);
// SIGTERM to its group, then SIGKILL when it has not ended within a second; always reaps it.
void StopChild(ChildProcess& child);
