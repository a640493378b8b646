#pragma once
// The PC speaker: one square-wave tone at a time, over whichever devices were chosen; every
// change is also written to the tone log.

// Starts a continuous tone of hz, replacing any tone that sounds; called by the sound cues.
void Sound(unsigned hz);
// Silences the speaker; called by the sound cues and when the program ends.
void NoSound();

// Opens the devices' sound output, unless the player asked for none (mute): the tones are then
// still logged. Called at start-up.
void OpenSpeaker(bool mute);
// Silences a tone that still sounds, as the program ends.
void SilenceSpeaker();
// Closes the sound output; the tone log stays open for the last silence.
void CloseSpeaker();
