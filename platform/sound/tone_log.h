#pragma once
// The tone log (--tone-log): one line "T F" for every speaker change, T in milliseconds
// since start, F in Hz or 0 for silence. Internal to the platform layer.
#include <cstdint>
#include <string>

#include "platform/system/exit_codes.h"

// The exit code of a program whose tone log could not be written whole.
constexpr int ToneLogNotWritten = DiskWriteError;

// False with a reason when the tone log cannot be written. A FIFO waits for its reader.
bool OpenToneLog(const std::string& path, std::string& error);
// Writes one change, when there is a log; a failed write stops the log there. Called by the
// speaker.
void LogTone(std::uint64_t nowUs, unsigned hz);
// True once a write to the tone log failed; nothing more is written to it then.
bool ToneLogFailed();
// Closes the tone log. False when it was not written whole, having said so in one line
// naming it; true when it was, or when there is none.
bool CloseToneLog();
// For an ending from another thread than the game's, as the process is about to exit: writes
// the silence when a tone sounds and keeps the log from any later line; a log not written
// whole is said, with exitCode set to ToneLogNotWritten. False, having done nothing, while the
// game's thread is writing a line.
bool EndToneLogAtOnce(std::uint64_t nowUs, int& exitCode);
