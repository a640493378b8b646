#pragma once
// Opening and closing the sound device and the tone log. Internal to the platform layer.
#include <string>

// The exit code of a program whose tone log could not be written whole (DOS's disk write
// error).
constexpr int ToneLogNotWritten = 101;

// False with a reason when the tone log cannot be written.
bool OpenToneLog(const std::string& path, std::string& error);
// True once a write to the tone log failed; nothing more is written to it then.
bool ToneLogFailed();
// Closes the tone log. False when it was not written whole, having said so in one line
// naming it; true when it was, or when there is none.
bool CloseToneLog();
// Opens the devices' sound output, unless the player asked for none.
void OpenSpeaker();
// Silences a tone that still sounds, as the program ends.
void SilenceSpeaker();
// Closes the sound output; the tone log stays open for the last silence.
void CloseSpeaker();
