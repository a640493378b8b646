#pragma once
// One run of each kind the benchmark makes, and what each run measured.
#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "bench/stream_segments.h"
#include "tests/cue_steps.h"
#include "tests/sound_server.h"

struct BenchSetup {
    std::string game;    // the Release game binary
    std::string floor;   // the floor program
    std::string folder;  // scratch: the game's data folder, scripts and streams
    std::string display; // the private X server
    Display* x = nullptr;
    CueTable cues; // as designed: what the stream must hold, and the click beep's length
};

struct WindowRun {
    bool ok = false;
    std::string failure;
    double firstFrameMs = 0;
    double peakMiB = 0;
    double idleCpuPercent = -1; // over 10 s of waiting, when asked for
    double idleWakeUpsPerSecond = -1;
    std::vector<double> clickToPresentMs; // less the click beep
};

struct StreamRun {
    bool ok = false;
    std::string failure;
    double consumedRate = 0; // samples per second the driver really took
    StreamCheck check;
    // The largest difference between a step in the stream and the same step in the tone
    // log (whole milliseconds): where the stream follows the log, a step that is off its
    // table was off on the game's own clock (a wait that overslept).
    double worstAgainstLogMs = -1;
    // Through a server: the silences found inside what should have been tones, and whether
    // every step was within 1 ms and 0.3 % of its length.
    int dropouts = 0;
    bool stepsWithin = false;
};

struct ClickSoundRun {
    bool ok = false;
    std::string failure;
    // From the press sent to the callback that took the beep's first sample, one a click.
    std::vector<double> clickToSoundMs;
};

struct HeadlessRun {
    bool ok = false;
    double msPerGame = 0; // start-up and shutdown taken off
    double totalMs = 0;   // the whole run, start-up included
    double peakMiB = 0;
};

// Writes the data folder the game runs on: every list the word CHAT, twice.
void WriteBenchData(const std::string& folder);
// The game (with clicks on the board) or the floor, in a window at the scale.
WindowRun RunWindow(const BenchSetup& setup, bool game, int scale, bool measureIdle);
// The game's sound through a sound server of the benchmark's own instead of the disk driver,
// its sink's monitor recorded: the buffer a player chose (PULSE_LATENCY_MSEC; empty: the
// game's own), whether the sink wakes from its suspension only after the game opened, the
// server (PulseAudio, or PipeWire's at a least quantum) and the buffer it then keeps.
struct ServerSound {
    std::string latencyMs;
    bool lateStart = false;
    ServerKind kind;
    double serverBufferMs = 20;
};
// The game's four cues through SDL's disk audio driver, or the server; delayMs > 0 slows
// the disk driver to one buffer per delayMs.
StreamRun RunStream(const BenchSetup& setup, int delayMs, const ServerSound* server = nullptr);
// Three clicks in the game's window or the floor's, with SDL's disk audio driver writing the
// stream to a file whose growth is watched, or through the server: when each click's beep
// reached the device.
ClickSoundRun RunClickToSound(const BenchSetup& setup, bool game,
                              const ServerSound* server = nullptr);
// The length of one audio buffer of the game's stream, in ms.
constexpr double AudioBufferMs = 512 * 1000.0 / 48000;
// GamesPerHeadlessRun whole scripted games (each won in three picks) in one headless run.
constexpr int GamesPerHeadlessRun = 100;
HeadlessRun RunHeadless(const BenchSetup& setup);
