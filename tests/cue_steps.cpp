/*
 * Reads the cue table from a text file and turns a cue's steps into timed changes, a total length
 * or merged stretches of sound. ReadCueTable takes the cue's name from each line, finds its list
 * with CueOf and leaves the remaining words to ReadStep. The conversions each walk one cue in
 * order and keep no state between calls.
 */
#include "tests/cue_steps.h"

#include <fstream>
#include <sstream>

namespace {

std::vector<CueStep>* CueOf(CueTable& table, const std::string& name) {
    return name == "title"   ? &table.title
           : name == "click" ? &table.click
           : name == "win"   ? &table.win
           : name == "loss"  ? &table.loss
                             : nullptr;
}

// One step from the words after the cue's name: "tone HZ WAIT", "off WAIT" or "hold WAIT".
bool ReadStep(std::istringstream& words, CueStep& step) {
    std::string action;
    words >> action;
    step.hz = 0;
    if (action == "tone") {
        step.action = CueAction::Tone;
        if (!(words >> step.hz) || step.hz == 0) {
            return false;
        }
    } else if (action == "off" || action == "hold") {
        step.action = action == "off" ? CueAction::Off : CueAction::Hold;
    } else {
        return false;
    }
    // A word left over after the wait makes the line invalid.
    std::string rest;
    return static_cast<bool>(words >> step.waitMs) && !(words >> rest);
}

} // namespace

bool ReadCueTable(const std::string& path, CueTable& table, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the cue table " + path;
        return false;
    }
    // Old steps go only once the file is open; a later failure leaves the steps read so far in the
    // table.
    table = {};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name;
        if (!(words >> name)) {
            continue;
        }
        std::vector<CueStep>* cue = CueOf(table, name);
        CueStep step{};
        if (cue == nullptr || !ReadStep(words, step)) {
            error = path + " line " + std::to_string(number) + ": not a step of a cue: " + line;
            return false;
        }
        cue->push_back(step);
    }
    for (const char* name : {"title", "click", "win", "loss"}) {
        if (CueOf(table, name)->empty()) {
            error = path + " has no step of the cue " + name;
            return false;
        }
    }
    return true;
}

// Each change is stamped before its own wait is added: tone 440 for 100, hold 50, off 20 gives 440
// at 0 and silence at 150.
std::vector<ToneChange> CueChanges(const std::vector<CueStep>& cue) {
    std::vector<ToneChange> changes;
    std::uint64_t ms = 0;
    for (const CueStep& step : cue) {
        if (step.action != CueAction::Hold) {
            changes.push_back({ms, step.action == CueAction::Tone ? step.hz : 0});
        }
        ms += step.waitMs;
    }
    return changes;
}

std::uint64_t CueLength(const std::vector<CueStep>& cue) {
    std::uint64_t ms = 0;
    for (const CueStep& step : cue) {
        ms += step.waitMs;
    }
    return ms;
}

// A hold keeps the current sound, which is silence at the start. Tone 440 for 50, hold 30, off 0
// gives 440 for 80 ms, then silence for 0 ms.
std::vector<SoundStretch> CueStretches(const std::vector<CueStep>& cue) {
    std::vector<SoundStretch> stretches;
    unsigned sounding = 0;
    for (const CueStep& step : cue) {
        if (step.action != CueAction::Hold) {
            sounding = step.action == CueAction::Tone ? step.hz : 0;
        }
        if (!stretches.empty() && stretches.back().hz == sounding) {
            stretches.back().ms += step.waitMs;
        } else {
            stretches.push_back({sounding, step.waitMs});
        }
    }
    return stretches;
}
