#pragma once
// Start and end of the program: the command line, the backend, the exit.

// Reads the command line and sets up the chosen backend, the sound and the script.
// A bad option prints one line of usage and ends with exit code 2.
void StartPlatform(int argc, char** argv);
// Silences the speaker, closes the window and ends the process with exitCode.
[[noreturn]] void EndProgram(int exitCode);
// Clears the text screen after the graphics screen closed; the user's terminal is left alone.
void ClrScr();
