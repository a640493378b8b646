#pragma once
// What execve takes, made before a fork: a child of a process with other threads must not
// allocate before its exec, since an allocator's lock held by another thread at the fork
// stays held in the child for good.
#include <string>
#include <vector>

// This process's variables with the settings applied: "NAME=value" sets NAME, "NAME" alone
// removes it.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings);
// The texts' characters as execve's null-ended list; the texts must outlive it.
std::vector<char*> ExecList(std::vector<std::string>& texts);
