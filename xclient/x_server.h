#pragma once
// A private X server (Xvfb) on a display number it picks itself, for the window test and
// the benchmark.
#include <string>

#include "xclient/child_process.h"

struct XServer {
    ChildProcess process;
    std::string display; // ":N", empty when no server could be started
    std::string failure; // why, when it could not
};

// Starts Xvfb with one screen of 24-bit colour, 1280 x 1024 unless told, and waits until it
// accepts connections (at most 10 s). At a depth of 16 its pixels are 5, 6 and 5 bits of red,
// green and blue.
XServer StartXServer(int width = 1280, int height = 1024, int depth = 24);
void StopXServer(XServer& server);
