#pragma once
// The bad-input table: a row makes one damaged, hostile or missing input, and states what
// the program does about it. The rows every system shares are in bad_input_test.cpp; each
// system's own (FIFOs, devices and signals on Linux; read-only files, long paths and the
// console's stops on Windows) in bad_input_rows_posix.cpp and bad_input_rows_windows.cpp.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/scripted_run.h"

// What the shots of the standard script must show. The title shot is taken during the title
// screen, the board shot once the playing screen is laid out; a run that ended before a shot
// has none.
struct Screen {
    bool title;        // the title shot was taken
    bool titlePicture; // the head on the title screen has its pixels
    bool titleMessage; // the picture loader's message at the top left of the title screen
    int labels;        // letter buttons with a label on the board shot; or one of these:
};
constexpr int NoBoardShot = -1;
constexpr int AnyLabels = -2;

constexpr Screen NoScreen{false, false, false, NoBoardShot};
constexpr Screen EndsAfterTitle{true, true, false, NoBoardShot};
constexpr Screen WholeGame{true, true, false, 26};
constexpr Screen TitleWithoutPicture{true, false, false, 26};
constexpr Screen TitleWithMessage{true, false, true, 26};

enum class Said { Nothing, OnOut, OnErr };

struct BadInput {
    const char* name;
    // Damages the data folder made for the row; the folder holds the game's data first.
    std::function<void(const std::string& folder)> make;
    // Extra arguments after the standard ones, separated by spaces, FOLDER standing for the
    // row's folder; a later option overrides an earlier one.
    std::string arguments;
    int exitCode;
    Said said;
    const char* message; // part of the one line said
    Screen screen;
    // Runs the program its own way instead of with the standard script (a stop while it
    // reads a script that never ends); given the row's folder, which holds the game's data.
    std::function<RunResult(const std::string& folder)> run = nullptr;
};

inline void PrintTo(const BadInput& row, std::ostream* out) {
    *out << row.name;
}

extern const std::vector<BadInput> SystemRows;

const std::string TitleShot = "title.png";
const std::string BoardShot = "board.png";

// The title screen, the playing screen, then "Fin": a game that plays on ends with exit 0.
std::string StandardScript(const std::string& folder);
void ForEachList(const std::string& folder, const std::function<void(const std::string&)>& make);
void ListsHold(const std::string& folder, const std::string& bytes);
void Replace(const std::string& folder, const std::string& name, const std::string& bytes);
void MakeFolder(const std::string& path);
std::string GamePicture();
// The game's own head with a field of its header changed.
std::string HeadWith(std::size_t offset, std::uint32_t value, std::size_t length = 4);
std::string Lines(const std::vector<std::string>& lines);
// Every byte value, four times over.
std::string AllBytes();
