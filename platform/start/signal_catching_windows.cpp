// Ctrl+C, Ctrl+Break and the closing of the console end the program as SIGINT, SIGTERM and
// SIGHUP do on Linux. Windows calls the handler on a thread of its own, as the Linux window
// takes its signals in one: it ends the program itself (EndAtOnceOnStopSignal), whatever the
// game's thread is doing, a read of a pipe that never ends included. It never returns:
// Windows would end the process at once after a close's handler returned.
#include "platform/start/signal_catching.h"

#include <windows.h>

namespace {

BOOL WINAPI HandleConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) {
        return FALSE;
    }
    EndAtOnceOnStopSignal();
}

} // namespace

void CatchStopSignals() {
    // A program started with Ctrl+C ignored (a new process group) takes it again, as sigaction
    // takes a signal its parent ignored.
    SetConsoleCtrlHandler(nullptr, FALSE);
    SetConsoleCtrlHandler(HandleConsoleEvent, TRUE);
}
