#pragma once
// The DOS error numbers of the data files, and the fatal file error that reports one.
#include <string>

#include "platform/system/exit_codes.h"

// The DOS error number of the file operation on path that has just failed: from errno on
// Linux, from Windows's own error on Windows, whose numbers are DOS's.
int DosErrorOfFailure(const std::string& path);
// Prints "Runtime error N: REASON: NAME" on standard output and ends the program with N.
[[noreturn]] void FatalFileError(int code, const std::string& name);
