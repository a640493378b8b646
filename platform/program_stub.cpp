// Temporary until the backends land.
#include <cstdlib>
#include "platform/program.h"
void StartPlatform(int, char**) {}
void EndProgram(int exitCode) { std::exit(exitCode); }
void ClrScr() {}
