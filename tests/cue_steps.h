#pragma once
// The four cues as they were designed, read from tests/cues.txt: what the tests and the
// benchmark hold the speaker to, and the forms in which they meet it (a tone log's changes,
// the tones and silences of a stream).
#include <cstdint>
#include <string>
#include <vector>

enum class CueAction { Tone, Off, Hold };

struct CueStep {
    CueAction action;
    unsigned hz; // for Tone
    std::uint64_t waitMs;
};

struct CueTable {
    std::vector<CueStep> title, click, win, loss;
};

// False with a one-line reason when the file cannot be read, a line is not a step, or one of
// the four cues has no step.
bool ReadCueTable(const std::string& path, CueTable& table, std::string& error);

// One change of the speaker: a tone of hz, or silence at 0.
struct ToneChange {
    std::uint64_t ms;
    unsigned hz;
};

// The speaker's changes at their times from the cue's start, as a tone log records them:
// every tone and every silencing, even of a silent speaker; a hold changes nothing.
std::vector<ToneChange> CueChanges(const std::vector<CueStep>& cue);
// From the cue's start to the end of its last wait.
std::uint64_t CueLength(const std::vector<CueStep>& cue);

// A stretch of one sound as a listener hears it: a tone of hz, or silence at 0.
struct SoundStretch {
    unsigned hz;
    std::uint64_t ms;
};
// The cue's tones and silences, neighbouring steps of the same sound run together; a last
// silence of no wait is a stretch of 0 ms.
std::vector<SoundStretch> CueStretches(const std::vector<CueStep>& cue);
