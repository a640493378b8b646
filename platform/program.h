#pragma once
// Start and end of the program: the command line, the devices, the exit.
#include "platform/program_end.h"

// Reads the command line and sets up the devices, the sound and the script. A bad option
// prints one line of usage and ends with exit code 2. Each build defines it over the
// backends it links.
void StartPlatform(int argc, char** argv);
// Clears the text screen after the graphics screen closed; the user's terminal is left alone.
void ClrScr();
