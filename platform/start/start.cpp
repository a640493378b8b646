#include "platform/start/start.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/devices.h"
#include "platform/files/data_folder.h"
#include "platform/files/failure_advice.h"
#include "platform/sound/speaker.h"
#include "platform/sound/tone_log.h"
#include "platform/start/options.h"
#include "platform/start/process_setup.h"
#include "platform/start/script.h"
#include "platform/start/signal_catching.h"
#include "platform/system/exit_codes.h"
#include "platform/system/message_line.h"
#include "platform/system/program_end.h"
#include "platform/system/standard_streams.h"
#include "platform/timer/timer.h"
#include "platform/video/screen_text.h"

namespace {

[[noreturn]] void RefuseCommandLine(const std::string& reason) {
    WriteLine(stderr, "levorne: " + reason + "; " + UsageLine);
    EndProgram(ExitRefused);
}

// What the player asked for that the program cannot do: one line saying why, and ExitRefused (2).
[[noreturn]] void RefuseToStart(const std::string& reason) {
    WriteLine(stderr, "levorne: " + reason);
    EndProgram(ExitRefused);
}

// The help or the version, which the player reads: an answer that cannot be written whole
// (a full disk, a closed output) says so and ends with 1, as the GNU tools do.
[[noreturn]] void Answer(const std::string& text) {
    const bool written = !StandardOutputWasClosed() && WriteText(stdout, text);
    if (!written) {
        const int error = StandardOutputWasClosed() ? EBADF : errno;
        WriteLine(stderr, std::string("levorne: cannot write to the standard output: ") +
                              std::strerror(error));
        EndProgram(ExitFailed);
    }
    std::exit(ExitDone);
}

void CloseEverything() {
    SilenceSpeaker();
    CloseSpeaker();
    TheDevices().closeScreen();
    TheDevices().end();
    // Last, after the silence: a tone log or a screen text that could not be written whole
    // ends the program with its own exit code, whatever ended it.
    const bool toneLogWhole = CloseToneLog();
    const bool screenTextWhole = CloseScreenTextLog();
    if (!toneLogWhole) {
        EndProgram(ToneLogNotWritten);
    }
    if (!screenTextWhole) {
        EndProgram(ScreenTextNotWritten);
    }
}

} // namespace

void StartPlatformOn(int argc, char** argv, DevicesChooser chooseDevices) {
    SetUpProcess(argc, argv);
    OpenClosedStandardStreams();
    CatchStopSignals();
    PlatformOptions& options = MutableOptions();
    std::string error;
    if (!ParseCommandLine(argc, argv, options, error)) {
        RefuseCommandLine(error);
    }
    if (options.showHelp) {
        Answer(std::string(UsageLine) + "\n\n" + HelpText);
    }
    if (options.showVersion) {
        Answer("levorne " LEVORNE_VERSION "\n");
    }
    UseDevices(chooseDevices(options));
    if (!options.scriptPath.empty() && !LoadScript(options.scriptPath, ProgramTimeUs(), error)) {
        RefuseToStart(error);
    }
    if (!options.toneLogPath.empty() && !OpenToneLog(options.toneLogPath, error)) {
        RefuseToStart(error);
    }
    if (!options.screenTextPath.empty() && !OpenScreenTextLog(options.screenTextPath, error)) {
        RefuseToStart(error);
    }
    SetDataDirectory(FindDataFolder(options.dataDirectory, argc > 0 ? argv[0] : nullptr));
    // A data file's failure shown in a box says where the data was looked for.
    ExplainUnreadFailuresWith(FailureWithDataAdvice);
    SetProgramEnding(CloseEverything);
    OpenSpeaker(options.mute);
}
