#pragma once
// The player's script: clicks, keys, waits, screen shots and a close, one step a line. Internal.
#include <cstdint>
#include <string>

// Reads and checks the whole script, whose player time starts at startUs of the program's
// clock; false with "FILE line N: reason" for a malformed one.
bool LoadScript(const std::string& path, std::uint64_t startUs, std::string& error);
bool ScriptGiven();
bool ScriptFinished();
// The player's time of the next step, in microseconds.
std::uint64_t NextScriptStepUs();
// Runs, in order, every step whose player time has come by nowUs.
void RunScriptUntil(std::uint64_t nowUs);
