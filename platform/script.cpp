/*
 * Loads a player's script into a list of steps and replays it against a clock. LoadScript reads
 * the file line by line, and ParseStep checks each step before it is stored; a fault on the way
 * empties the list. RunScriptUntil then carries out steps in order as long as PlayerUs has not
 * passed the given time. A wait step only moves PlayerUs ahead, which holds back the steps after
 * it. NextScriptStepUs tells when the next step is due, and ScriptFinished whether one is left.
 */
#include "platform/script.h"
#include "platform/message_line.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>
#include <vector>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/png_writer.h"
#include "platform/press_latch.h"
#include "platform/printable.h"
#include "platform/program_end.h"
#include "platform/regular_files.h"

#include <unistd.h>

namespace {

enum class StepKind { Click, Key, Wait, Shot, Close };

// A click keeps its position in a and b, a key its code in a, and a wait its milliseconds in a;
// file is used by a shot alone.
struct ScriptStep {
    StepKind kind;
    std::uint32_t a = 0, b = 0;
    std::string file;
};

std::vector<ScriptStep> Steps;
std::size_t NextStep = 0;
// Set once a script has loaded whole; one without steps counts too.
bool Given = false;
// A script is the player's own file and may come through a pipe: its lines and steps are
// bounded so that no file, /dev/zero included, can take memory without end.
constexpr std::size_t LongestScriptLine = 8192;
constexpr std::size_t MostScriptSteps = 100000;
// The player's own time: only a wait moves it.
std::uint64_t PlayerUs = 0;

// The whole word must be digits: from_chars takes no sign here and stops at the first other
// character, so "-1", "+5" and "12px" are refused. A number above the limit is refused too, though
// value has then been overwritten.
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
        // The name is the rest of the line, so it may hold spaces. That is why this step returns
        // before the test for extra words.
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
    // The other steps must end here: "click 10 20 30" is refused because of "30".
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
        // Widened before multiplying: the longest wait, 86400000 ms, is 86400000000 microseconds
        // and would overflow 32 bits.
        PlayerUs += static_cast<std::uint64_t>(step.a) * 1000;
        break;
    case StepKind::Shot: {
        std::string error;
        // A shot that cannot be written is reported, and the script goes on.
        if (!WriteIndexedPng(step.file, ScreenWidth, ScreenHeight, ScreenPixels(), error)) {
            WriteLine(stderr, "levorne: cannot write " + Printable(step.file) + ": " + error);
        }
        break;
    }
    case StepKind::Close:
        EndProgram(0);
    }
}

} // namespace

namespace {

// The script's lines, read a block at a time.
struct ScriptReader {
    int descriptor = -1;
    char block[4096];
    // Bytes from position up to filled are still to be handed out; when the two are equal, as at
    // the start, the next block is read.
    std::size_t position = 0;
    std::size_t filled = 0;
};

enum class LineRead { Got, End, TooLong, Failed };

// Gives one line without its line end. A last line that lacks one still counts: "a", a line end
// and "b" give two lines, then End.
LineRead ReadScriptLine(ScriptReader& reader, std::string& line) {
    line.clear();
    for (;;) {
        if (reader.position == reader.filled) {
            const ssize_t got = ReadResuming(reader.descriptor, reader.block, sizeof reader.block);
            if (got < 0) {
                return LineRead::Failed;
            }
            if (got == 0) {
                return line.empty() ? LineRead::End : LineRead::Got;
            }
            reader.position = 0;
            reader.filled = static_cast<std::size_t>(got);
        }
        const char c = reader.block[reader.position++];
        if (c == '\n') {
            return LineRead::Got;
        }
        // Tested after the line end, so a line of exactly LongestScriptLine characters is accepted
        // and one more is too long.
        if (line.size() == LongestScriptLine) {
            return LineRead::TooLong;
        }
        line.push_back(c);
    }
}

bool ReadSteps(ScriptReader& reader, const std::string& path, std::string& error) {
    std::string line;
    for (int number = 1;; ++number) {
        const LineRead read = ReadScriptLine(reader, line);
        const std::string where = Printable(path) + " line " + std::to_string(number) + ": ";
        if (read == LineRead::End) {
            return true;
        }
        if (read == LineRead::Failed) {
            error = where + "cannot be read: " + std::strerror(errno);
            return false;
        }
        if (read == LineRead::TooLong) {
            error = where + "longer than " + std::to_string(LongestScriptLine) + " characters";
            return false;
        }
        // A comment runs from the first # to the end of the line, so a shot's file name cannot
        // contain that character.
        if (const auto comment = line.find('#'); comment != std::string::npos) {
            line.erase(comment);
        }
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            // Skipped lines still raise number, so messages name the line as it stands in the
            // file.
            continue;
        }
        // Tested only when a further step turns up, so exactly MostScriptSteps steps are accepted,
        // with blank lines after them.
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

bool LoadScript(const std::string& path, std::string& error) {
    ScriptReader reader;
    reader.descriptor = OpenReadableFile(path);
    if (reader.descriptor < 0) {
        error = "cannot read the script " + Printable(path) + ": " + std::strerror(errno);
        return false;
    }
    // Reached only once the file is open; a failed open leaves an earlier script as it was.
    Steps.clear();
    NextStep = 0;
    // The player's time starts at the moment of loading, so the first wait is counted from here.
    PlayerUs = ProgramTimeUs();
    const bool read = ReadSteps(reader, path, error);
    close(reader.descriptor);
    if (!read) {
        // Drops the steps read before the fault, so half a script is never played.
        Steps.clear();
        return false;
    }
    Given = true;
    return true;
}

bool ScriptGiven() {
    return Given;
}
// Also true when no script was loaded.
bool ScriptFinished() {
    return NextStep >= Steps.size();
}
// Means something only while steps remain; after the last one it is just the time the player
// reached.
std::uint64_t NextScriptStepUs() {
    return PlayerUs;
}

// With click, wait 500, click loaded at time 0, a call with 0 runs the first click and the wait,
// which sets PlayerUs to 500000. The second click runs in the first call whose nowUs is at least
// that.
void RunScriptUntil(std::uint64_t nowUs) {
    while (NextStep < Steps.size() && PlayerUs <= nowUs) {
        // The index moves on before the step runs, so a step is never started twice.
        RunStep(Steps[NextStep++]);
    }
}
