/*
 * Turns a DOS error number into the program's last line and its exit code.
 */
#include "platform/files/file_errors.h"

#include "platform/system/message_line.h"
#include "platform/system/program_end.h"

namespace {

const char* DosErrorText(int code) {
    switch (code) {
    case FileNotFound:
        return "file not found";
    case PathNotFound:
        return "path not found";
    case TooManyOpenFiles:
        return "too many open files";
    case FileAccessDenied:
        return "file access denied";
    case FileNotOpen:
        return "file not open";
    // DiskReadError and any unlisted number share this text, while the line and the exit code keep
    // the number given.
    default:
        return "disk read error";
    }
}

} // namespace

void FatalFileError(int code, const std::string& name) {
    WriteLine(stdout,
              "Runtime error " + std::to_string(code) + ": " + DosErrorText(code) + ": " + name);
    EndProgram(code);
}
