/*
 * Turns the command line into a PlatformOptions. Three tables pair each option's name with the
 * member it fills; ParseOption searches them in turn, and ParseCommandLine feeds it the arguments
 * one after another, then checks a rule that spans two options. The first fault ends the parsing
 * with its reason left in error. Results go into the struct the caller passes, while Options and
 * MutableOptions both hand out the one copy kept here.
 */
#include "platform/start/options.h"

#include "platform/system/message_line.h"
#include <charconv>
#include <cstring>
#include <string>

// Nothing ties this line or HelpText to the option tables below: a new option has to be added to
// all of them by hand.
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

// An option alone, which sets its flag.
struct FlagOption {
    const char* name;
    bool PlatformOptions::*flag;
};
// An option and the text that follows it.
struct TextOption {
    const char* name;
    std::string PlatformOptions::*text;
};
// An option and the whole number from low to high that follows it.
struct NumberOption {
    const char* name;
    long long low, high;
    // Gets a number already checked against low and high, so it may narrow it without a check of
    // its own.
    void (*set)(PlatformOptions& options, long long number);
};

constexpr FlagOption FlagOptions[] = {
    {"--fullscreen", &PlatformOptions::fullscreen}, {"--mute", &PlatformOptions::mute},
    {"--headless", &PlatformOptions::headless},     {"--help", &PlatformOptions::showHelp},
    {"--version", &PlatformOptions::showVersion},
};

constexpr TextOption TextOptions[] = {
    {"--data", &PlatformOptions::dataDirectory},
    {"--script", &PlatformOptions::scriptPath},
    {"--tone-log", &PlatformOptions::toneLogPath},
    {"--screen-text", &PlatformOptions::screenTextPath},
};

constexpr NumberOption NumberOptions[] = {
    {"--seed", 0, 0xFFFFFFFFLL,
     [](PlatformOptions& options, long long number) {
         // The table's upper bound, 0xFFFFFFFF, is the largest 32-bit value, so the cast loses
         // nothing.
         options.seed = static_cast<std::uint32_t>(number);
     }},
    {"--scale", 1, 16,
     [](PlatformOptions& options, long long number) { options.scale = static_cast<int>(number); }},
};

// The whole text must be one decimal number: "12x" stops short of end, and an empty text or a
// leading "+" is a fault. "17" for --scale parses, then fails against the high of 16. After a
// false return, value may still have been changed.
bool ParseNumber(const char* text, long long low, long long high, long long& value) {
    const char* end = text + std::strlen(text);
    const auto [rest, fault] = std::from_chars(text, end, value);
    return fault == std::errc() && rest == end && value >= low && value <= high;
}

// Reads the option at argv[i] and, for one that takes a value, the argument after it, which
// it moves i onto.
bool ParseOption(int argc, const char* const* argv, int& i, PlatformOptions& options,
                 std::string& error) {
    const std::string option = argv[i];
    for (const FlagOption& flag : FlagOptions) {
        if (option == flag.name) {
            options.*flag.flag = true;
            return true;
        }
    }
    // Moves the caller's i onto the value, so that the loop's own step then passes it: with
    // "--scale 2 --mute", i goes from 1 to 2 here and the loop goes on at 3. The next argument is
    // taken even if it begins with dashes.
    const auto takeValue = [&](const char*& value) {
        if (i + 1 >= argc) {
            error = Printable(option) + " needs a value";
            return false;
        }
        value = argv[++i];
        return true;
    };
    const char* value = nullptr;
    for (const TextOption& text : TextOptions) {
        if (option == text.name) {
            if (!takeValue(value)) {
                return false;
            }
            // An option given twice keeps its last value.
            options.*text.text = value;
            return true;
        }
    }
    for (const NumberOption& number : NumberOptions) {
        if (option == number.name) {
            if (!takeValue(value)) {
                return false;
            }
            long long parsed = 0;
            if (!ParseNumber(value, number.low, number.high, parsed)) {
                // Here option equals a name from the table, so it needs no Printable, unlike the
                // unknown text below.
                error = option + " takes a number from " + std::to_string(number.low) + " to " +
                        std::to_string(number.high);
                return false;
            }
            number.set(options, parsed);
            return true;
        }
    }
    error = "unknown option " + Printable(option);
    return false;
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
    // Argument 0 is the program's name. Options read before a faulty one stay set in options.
    for (int i = 1; i < argc; ++i) {
        if (!ParseOption(argc, argv, i, options, error)) {
            return false;
        }
    }
    // Only the headless twin writes it: a window would leave the file empty.
    if (!options.screenTextPath.empty() && !options.headless) {
        // Tested after the loop, so the two options may come in either order.
        error = "--screen-text needs --headless";
        return false;
    }
    return true;
}
