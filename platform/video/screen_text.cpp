#include "platform/video/screen_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/devices.h"
#include "platform/files/output_files.h"
#include "platform/system/message_line.h"
#include "platform/system/program_end.h"
#include "platform/system/stop_signals.h"
#include "platform/video/code_page_850.h"
#include "platform/video/title_text.h"

namespace {

std::FILE* ScreenTextLog = nullptr;
std::string ScreenTextPath;
// Why the log could not be written whole; empty while it could.
std::string ScreenTextFault;

const char* OutcomeName(GameOutcome outcome) {
    switch (outcome) {
    case GameOutcome::Playing:
        return "playing";
    case GameOutcome::Won:
        return "won";
    case GameOutcome::Lost:
        return "lost";
    case GameOutcome::Ended:
        return "ended";
    }
    return "playing";
}

} // namespace

void TellScreenText(const ScreenText& text) {
    ScreenText said = text;
    // The theme as the window's title takes it: no control character (a tab would break the
    // log's line) and no broken UTF-8. The word comes from a word list, which may hold any
    // byte too: the same.
    said.theme = TitleText(text.theme);
    said.word = TitleText(Utf8FromCodePage850(text.word));
    TheDevices().tellScreenText(said);
}

bool OpenScreenTextLog(const std::string& path, std::string& error) {
    if constexpr (OutputNamesCanBeDevices) {
        const std::string refused = OutputNameRefused(path);
        if (!refused.empty()) {
            error = "cannot write the screen text " + Printable(path) + ": " + refused;
            return false;
        }
    }
    // A FIFO's open waits for a reader; a stop signal meanwhile ends the program, as in the
    // tone log's open.
    while ((ScreenTextLog = OpenOutputFile(path)) == nullptr && errno == EINTR) {
        EndIfStopSignalled();
    }
    if (ScreenTextLog == nullptr) {
        error = "cannot write the screen text " + Printable(path) + ": " + std::strerror(errno);
        return false;
    }
    ScreenTextPath = path;
    return true;
}

void LogScreenText(const ScreenText& text) {
    if (ScreenTextLog == nullptr) {
        return;
    }
    const bool written =
        std::fprintf(ScreenTextLog, "%s\t%s\t%s\t%s\t%d\t%s\n", OutcomeName(text.outcome),
                     text.theme.c_str(), text.word.c_str(), text.usedLetters.c_str(),
                     text.wrongPicks, text.score.c_str()) > 0 &&
        std::fflush(ScreenTextLog) == 0;
    if (!written) {
        // A log that goes on after a gap would be a wrong record: the program ends here, as
        // at a tone log's failed write, and its ending says why.
        ScreenTextFault = std::strerror(errno);
        std::fclose(ScreenTextLog);
        ScreenTextLog = nullptr;
        EndProgram(ScreenTextNotWritten);
    }
}

bool CloseScreenTextLog() {
    if (ScreenTextLog != nullptr) {
        if (std::fclose(ScreenTextLog) != 0) {
            ScreenTextFault = std::strerror(errno);
        }
        ScreenTextLog = nullptr;
    }
    if (ScreenTextFault.empty()) {
        return true;
    }
    WriteLine(stderr, "levorne: cannot write the screen text " + Printable(ScreenTextPath) + ": " +
                          ScreenTextFault);
    ScreenTextFault.clear();
    return false;
}
