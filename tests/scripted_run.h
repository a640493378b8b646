#pragma once
// Runs the game binary headless on a data folder made by the test, with a script, and
// collects what a player would have seen and heard.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/cue_steps.h"
#include "tests/stream_samples.h"
#include "tests/test_process.h"

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<ToneChange> tones;
};

// A fresh folder under the system's temporary directory, removed by the caller's fixture.
std::string MakeTempFolder();
// Removes it and all it holds, read-only files too.
void RemoveFolder(const std::string& folder);
// The text without its CRs: a tool's messages on Windows end their lines with CR LF.
std::string UnixLineEnds(std::string text);
void WriteFile(const std::string& path, const std::string& bytes);
// The whole file, or nothing when it cannot be read.
std::string ReadText(const std::string& path);
// ALPHA.TXT with A to Z, and all thirty lists holding the given lines (CR LF ends).
void WriteGameData(const std::string& folder, const std::vector<std::string>& words);

// Runs levorne headless on the folder's data with the script (its text goes to a file in the
// folder), the tone log and the arguments.
RunResult RunGame(const std::string& folder, const std::string& script,
                  const std::vector<std::string>& extraArguments = {"--seed", "7"});
// Linux only: the same through the shell, with its words before the program ("ulimit -f 2;")
// and after its redirections ("2>&-" closes the standard error).
RunResult RunGameInShell(const std::string& folder, const std::string& script,
                         const std::string& extraArguments, const std::string& before,
                         const std::string& after);

// The "T F" lines of a tone log; a line being written is left out.
std::vector<ToneChange> ReadToneLog(const std::string& path);
// Starts levorne with the arguments, without waiting for it; its output goes to out.txt and
// err.txt in the folder. The id for WaitForExit, or -1.
int StartGame(const std::vector<std::string>& arguments, const std::string& folder,
              const std::vector<std::string>& environment = {});

// The frequencies of the tone changes, in order, without their times.
std::vector<unsigned> Frequencies(const std::vector<ToneChange>& tones);
// How many times the cue's changes, at their times from its start, occur in the log.
// On the real clock each step may be up to toleranceMs longer or shorter than its table.
int CountCue(const std::vector<ToneChange>& tones, const std::vector<ToneChange>& cue,
             std::uint64_t toleranceMs = 0);
// The log without the title jingle that opens every run.
std::vector<ToneChange> AfterTitle(const std::vector<ToneChange>& tones);

// Screen pixel indices of a 640 x 480 shot.
std::vector<std::uint8_t> ReadShot(const std::string& path);

// The centre of a letter's cell on the board, or of the end button for '\x1b'.
std::pair<int, int> CellCentre(char letter);
std::string ClickOn(const std::string& letters);

// The four cues as designed, from the cue table the tests share with the browser tests and the
// benchmark; read once, and a table that cannot be read stops the tests with its reason.
const CueTable& ExpectedCues();
// Their speaker changes, as a tone log records them.
extern const std::vector<ToneChange> TitleTones;
extern const std::vector<ToneChange> ClickTones;
extern const std::vector<ToneChange> WinTones;
extern const std::vector<ToneChange> LossTones;
