// A page has no files to leave behind: script shots are a desktop tool.
#include "platform/video/png_writer.h"

bool WriteIndexedPng(const std::string& path, int, int, const std::uint8_t*, std::string& error,
                     bool) {
    error = "cannot write " + path + ": the browser build writes no pictures";
    return false;
}
