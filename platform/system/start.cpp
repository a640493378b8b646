/*
 * Takes the program from its command line to running devices and sets how it shuts down again. The
 * options are parsed first, and the devices, script, tone log, data folder and speaker follow from
 * them. A refused option, script or tone log exits with code 2 before the shutdown routine is
 * registered.
 */
#include "platform/system/start.h"

#include <cstdlib>

#include "platform/devices.h"
#include "platform/files/data_folder.h"
#include "platform/sound/speaker.h"
#include "platform/sound/tone_log.h"
#include "platform/system/message_line.h"
#include "platform/system/options.h"
#include "platform/system/program_end.h"
#include "platform/system/script.h"
#include "platform/system/stop_signals.h"

#ifndef LEVORNE_VERSION
// Must be a string literal when the build defines it, since it is joined to the literal "levorne "
// at compile time.
#define LEVORNE_VERSION "1.0.0"
#endif

namespace {

[[noreturn]] void RefuseCommandLine(const std::string& reason) {
    WriteLine(stderr, "levorne: " + reason + "; " + UsageLine);
    std::exit(2);
}

void CloseEverything() {
    SilenceSpeaker();
    CloseSpeaker();
    TheDevices().closeScreen();
    TheDevices().end();
    // Last, after the silence: a tone log that could not be written whole ends the program
    // with its own exit code, whatever ended it.
    if (!CloseToneLog()) {
        std::fflush(stdout);
        std::exit(ToneLogNotWritten);
    }
}

} // namespace

void StartPlatformOn(int argc, char** argv, DevicesChooser chooseDevices) {
    // First, so that a stop signal is already caught while a script or tone log is being opened.
    CatchStopSignals();
    PlatformOptions& options = MutableOptions();
    std::string error;
    if (!ParseCommandLine(argc, argv, options, error)) {
        RefuseCommandLine(error);
    }
    // Answered before any device is chosen; with both flags set, help wins over the version.
    if (options.showHelp) {
        WriteText(stdout, std::string(UsageLine) + "\n\n" + HelpText);
        std::exit(0);
    }
    if (options.showVersion) {
        WriteLine(stdout, "levorne " LEVORNE_VERSION);
        std::exit(0);
    }
    UseDevices(chooseDevices(options));
    if (!options.scriptPath.empty() && !LoadScript(options.scriptPath, error)) {
        WriteLine(stderr, "levorne: " + error);
        std::exit(2);
    }
    if (!options.toneLogPath.empty() && !OpenToneLog(options.toneLogPath, error)) {
        RefuseCommandLine(error);
    }
    SetDataDirectory(FindDataFolder(options.dataDirectory, argc > 0 ? argv[0] : nullptr));
    // After UseDevices, because the ending calls TheDevices, and before the speaker opens.
    SetProgramEnding(CloseEverything);
    OpenSpeaker();
}
