#pragma once
// The PC speaker: one square-wave tone at a time.

// Starts a continuous tone of hz, replacing any tone that sounds; called by the sound cues.
void Sound(unsigned hz);
// Silences the speaker; called by the sound cues and when the program ends.
void NoSound();
