#include "platform/start/script.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>
#include <vector>

#include "platform/files/block_lines.h"
#include "platform/files/regular_files.h"
#include "platform/input/keys.h"
#include "platform/input/press_latch.h"
#include "platform/system/exit_codes.h"
#include "platform/system/message_line.h"
#include "platform/system/program_end.h"
#include "platform/system/stop_signals.h"
#include "platform/video/graphics.h"
#include "platform/video/png_writer.h"

#include <unistd.h>

namespace {

enum class StepKind { Click, Key, Wait, Shot, Close };

struct ScriptStep {
    StepKind kind;
    std::uint32_t a = 0, b = 0;
    std::string file;
};

std::vector<ScriptStep> Steps;
std::size_t NextStep = 0;
bool Given = false;
// A script is the player's own file and may come through a pipe: its lines and steps are
// bounded so that no file, /dev/zero included, can take memory without end.
constexpr std::size_t LongestScriptLine = 8192;
constexpr std::size_t MostScriptSteps = 100000;
// The player's own time: only a wait moves it.
std::uint64_t PlayerUs = 0;

bool ReadNumber(std::istringstream& words, std::uint32_t limit, std::uint32_t& value) {
    std::string word;
    if (!(words >> word)) {
        return false;
    }
    const auto [rest, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
    return fault == std::errc() && rest == word.data() + word.size() && value <= limit;
}

bool ParseStep(const std::string& line, ScriptStep& step, std::string& why) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    std::string extra;
    if (verb == "click") {
        step.kind = StepKind::Click;
        if (!ReadNumber(words, ScreenWidth - 1, step.a) ||
            !ReadNumber(words, ScreenHeight - 1, step.b)) {
            why = "click needs X 0-639 and Y 0-479";
            return false;
        }
    } else if (verb == "key") {
        step.kind = StepKind::Key;
        std::string name;
        int key = 0;
        if (!(words >> name) || !KeyByName(name, key)) {
            why = "key needs a letter, Escape, F11, Alt+Enter or Ctrl+Q";
            return false;
        }
        step.a = static_cast<std::uint32_t>(key);
    } else if (verb == "wait") {
        step.kind = StepKind::Wait;
        if (!ReadNumber(words, 86400000, step.a)) {
            why = "wait needs milliseconds, 0 to 86400000";
            return false;
        }
    } else if (verb == "shot") {
        step.kind = StepKind::Shot;
        std::getline(words >> std::ws, step.file);
        if (step.file.empty()) {
            why = "shot needs a file name";
            return false;
        }
        return true;
    } else if (verb == "close") {
        step.kind = StepKind::Close;
    } else {
        why = "unknown step \"" + Printable(verb) + "\"";
        return false;
    }
    if (words >> extra) {
        why = "unexpected \"" + Printable(extra) + "\"";
        return false;
    }
    return true;
}

void RunStep(const ScriptStep& step) {
    switch (step.kind) {
    case StepKind::Click:
        LatchPress(static_cast<int>(step.a), static_cast<int>(step.b));
        break;
    case StepKind::Key:
        PressGameKey(static_cast<int>(step.a));
        break;
    case StepKind::Wait:
        PlayerUs += static_cast<std::uint64_t>(step.a) * 1000;
        break;
    case StepKind::Shot: {
        std::string error;
        if (!WriteIndexedPng(step.file, ScreenWidth, ScreenHeight, ScreenPixels(), error)) {
            // A stop signal interrupted the open of a FIFO or a write to it: the program ends
            // in silence, as at any other moment.
            EndIfStopSignalled();
            WriteLine(stderr, "levorne: cannot write " + Printable(step.file) + ": " + error);
        }
        break;
    }
    case StepKind::Close:
        EndProgram(ExitDone);
    }
}

} // namespace

namespace {

// The player's script ends its lines with LF alone; a CR before it, as saved on another
// system, is one byte more, which the line's limit does not count.
constexpr LineRules ScriptLines = {
    .longest = LongestScriptLine + 1,
    .refuseLonger = true,
    .carriageReturnEndsLine = false,
    .ctrlZEndsFile = false,
};

bool ReadSteps(BlockLines& reader, const std::string& path, std::string& error) {
    std::string line;
    for (int number = 1;; ++number) {
        const LineRead read = ReadBlockLine(reader, ScriptLines, line);
        const std::string where = Printable(path) + " line " + std::to_string(number) + ": ";
        if (read == LineRead::End) {
            return true;
        }
        if (read == LineRead::Failed) {
            error = where + "cannot be read: " + std::strerror(errno);
            return false;
        }
        if (read == LineRead::TooLong || (line.size() > LongestScriptLine && line.back() != '\r')) {
            error = where + "longer than " + std::to_string(LongestScriptLine) + " characters";
            return false;
        }
        if (const auto comment = line.find('#'); comment != std::string::npos) {
            line.erase(comment);
        }
        // A script saved with CR LF, or with blanks after a step, ends its step at its last
        // character: a shot's name never ends in a CR.
        const auto last = line.find_last_not_of(" \t\r");
        if (last == std::string::npos) {
            continue;
        }
        line.erase(last + 1);
        if (Steps.size() == MostScriptSteps) {
            error = where + "more than " + std::to_string(MostScriptSteps) + " steps";
            return false;
        }
        ScriptStep step{};
        std::string why;
        if (!ParseStep(line, step, why)) {
            error = where + why;
            return false;
        }
        Steps.push_back(step);
    }
}

} // namespace

bool LoadScript(const std::string& path, std::uint64_t startUs, std::string& error) {
    BlockLines reader;
    reader.descriptor = OpenReadableFile(path);
    if (reader.descriptor < 0) {
        error = "cannot read the script " + Printable(path) + ": " + std::strerror(errno);
        return false;
    }
    Steps.clear();
    NextStep = 0;
    PlayerUs = startUs;
    const bool read = ReadSteps(reader, path, error);
    close(reader.descriptor);
    if (!read) {
        Steps.clear();
        return false;
    }
    Given = true;
    return true;
}

bool ScriptGiven() {
    return Given;
}
bool ScriptFinished() {
    return NextStep >= Steps.size();
}
std::uint64_t NextScriptStepUs() {
    return PlayerUs;
}

void RunScriptUntil(std::uint64_t nowUs) {
    while (NextStep < Steps.size() && PlayerUs <= nowUs) {
        // Steps that fall due together run with no wait between them (thousands of shots on
        // the headless twin's clock): a stop signal is acted on between two.
        EndIfStopSignalled();
        RunStep(Steps[NextStep++]);
    }
}
