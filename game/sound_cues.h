#pragma once
// Every pause of the game and its four tunes on the speaker.
#include <cstdint>
#include <vector>

enum class ToneAction { Tone, Off, Hold };

struct ToneStep {
    ToneAction action;
    std::uint16_t frequency; // Hz, for Tone
    std::uint16_t wait;      // ms after the action; 0: none
};

using Cue = std::vector<ToneStep>;

extern const Cue TitleJingle;
extern const Cue ClickBeep;
extern const Cue WinJingle;
extern const Cue LossJingle;

// Blocks for ms milliseconds; presses are still counted meanwhile.
void WaitMs(std::uint16_t ms);
// Plays the cue's steps in order and returns when its last wait is over.
void PlayCue(const Cue& cue);
