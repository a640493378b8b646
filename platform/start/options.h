#pragma once
// What the command line asked for. Internal to the platform layer.
#include <cstdint>
#include <optional>
#include <string>

struct PlatformOptions {
    std::string dataDirectory; // empty: the current directory or the installed data
    std::optional<std::uint32_t> seed;
    int scale = 0; // 0: the largest that fits the desktop
    bool fullscreen = false;
    bool mute = false;
    bool headless = false;
    std::string scriptPath;
    std::string toneLogPath;
    std::string screenTextPath;
    bool showHelp = false;
    bool showVersion = false;
};

// Fills options from the arguments; false with a one-line reason for a bad option or value.
bool ParseCommandLine(int argc, const char* const* argv, PlatformOptions& options,
                      std::string& error);
extern const char* const UsageLine;
extern const char* const HelpText;

const PlatformOptions& Options();
PlatformOptions& MutableOptions();
