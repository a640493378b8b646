#pragma once
// Opening and closing the sound device and the tone log. Internal to the platform layer.
#include <string>

// False with a reason when the tone log cannot be written.
bool OpenToneLog(const std::string& path, std::string& error);
void CloseToneLog();
// Opens the devices' sound output, unless the player asked for none.
void OpenSpeaker();
// Silences a tone that still sounds, as the program ends.
void SilenceSpeaker();
void CloseSpeaker();
