#include "platform/start/options.h"

#include "platform/system/message_line.h"
#include <charconv>
#include <cstring>

const char* const UsageLine =
    "usage: levorne [--data DIR] [--seed N] [--scale N] [--fullscreen] [--mute] [--headless] "
    "[--script FILE] [--tone-log FILE] [--screen-text FILE] [--help] [--version]";

const char* const HelpText = R"(Le Vorne, a French hangman game.

  --data DIR       read the word lists, ALPHA.TXT and the pictures from DIR
  --seed N         draw the words from seed N instead of the clock
  --scale N        show the 640 x 480 screen N times larger
  --fullscreen     fill the whole screen
  --mute           play no sound
  --headless       no window and no sound: run a script on a virtual clock
  --script FILE    play the steps of FILE (click X Y, key NAME, wait MS, shot FILE,
                   close)
  --tone-log FILE  write a line "T F" for every change of the speaker
  --screen-text FILE
                   with --headless: write a line of what the screen says, as text,
                   whenever it changes
  --help           this text
  --version        the version

Click a letter, or type it; "Fin" (or Escape) ends the game.
)";

namespace {

PlatformOptions TheOptions;

bool ParseNumber(const char* text, long long low, long long high, long long& value) {
    const char* end = text + std::strlen(text);
    const auto [rest, fault] = std::from_chars(text, end, value);
    return fault == std::errc() && rest == end && value >= low && value <= high;
}

} // namespace

const PlatformOptions& Options() {
    return TheOptions;
}
PlatformOptions& MutableOptions() {
    return TheOptions;
}

bool ParseCommandLine(int argc, const char* const* argv, PlatformOptions& options,
                      std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                error = Printable(option) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* text = nullptr;
        long long number = 0;
        if (option == "--data") {
            if (!value(text)) {
                return false;
            }
            options.dataDirectory = text;
        } else if (option == "--seed") {
            if (!value(text)) {
                return false;
            }
            if (!ParseNumber(text, 0, 0xFFFFFFFFLL, number)) {
                error = "--seed takes a number from 0 to 4294967295";
                return false;
            }
            options.seed = static_cast<std::uint32_t>(number);
        } else if (option == "--scale") {
            if (!value(text)) {
                return false;
            }
            if (!ParseNumber(text, 1, 16, number)) {
                error = "--scale takes a number from 1 to 16";
                return false;
            }
            options.scale = static_cast<int>(number);
        } else if (option == "--script") {
            if (!value(text)) {
                return false;
            }
            options.scriptPath = text;
        } else if (option == "--tone-log") {
            if (!value(text)) {
                return false;
            }
            options.toneLogPath = text;
        } else if (option == "--screen-text") {
            if (!value(text)) {
                return false;
            }
            options.screenTextPath = text;
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--mute") {
            options.mute = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--help") {
            options.showHelp = true;
        } else if (option == "--version") {
            options.showVersion = true;
        } else {
            error = "unknown option " + Printable(option);
            return false;
        }
    }
    // Only the headless twin writes it: a window would leave the file empty.
    if (!options.screenTextPath.empty() && !options.headless) {
        error = "--screen-text needs --headless";
        return false;
    }
    return true;
}
