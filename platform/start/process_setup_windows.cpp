// The game is a program of the GUI subsystem, so that no console window opens when it is
// double-clicked. Such a program gets no console of its own: started from Explorer its
// lines reach no one (message_line_windows.cpp then shows a failure's line in a box);
// started from a console, a prompt or a script, it joins that console, and its lines go there
// unless they were sent to a file or a pipe. The arguments are read again, in UTF-16. A
// named mutex says that the game is running, for the installer and the uninstaller, which
// must not replace or remove its files meanwhile.
#include "platform/start/process_setup.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/system/windows_paths.h"

namespace {

std::vector<std::string> Arguments;
std::vector<char*> ArgumentPointers;

// A stream of the C runtime that has no handle at all: nothing was given for it.
bool WithoutHandle(std::FILE* stream) {
    const int descriptor = _fileno(stream);
    const intptr_t handle = descriptor < 0 ? -1 : _get_osfhandle(descriptor);
    return handle == -1 || handle == -2 || handle == 0;
}

// Joined even when both streams go to files: Ctrl+C and the console's closing reach the
// program through the console.
void JoinTheParentsConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    // A stream given a handle (a file, a pipe, NUL, the console's own) keeps it.
    for (std::FILE* stream : {stdout, stderr}) {
        if (WithoutHandle(stream)) {
            std::freopen("CONOUT$", "w", stream);
        }
    }
}

// The C runtime's arguments are in the ANSI code page, which cannot hold every name of a
// file: they are read again as UTF-16.
void TakeArgumentsInUtf8(int& argc, char**& argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        Arguments.push_back(Utf8FromWide(wide[i]));
    }
    LocalFree(wide);
    for (std::string& argument : Arguments) {
        ArgumentPointers.push_back(argument.data());
    }
    ArgumentPointers.push_back(nullptr);
    argc = count;
    argv = ArgumentPointers.data();
}

// Held until the program ends, when Windows releases it; the name is the installer's too
// (packaging/windows/levorne.nsi).
void SayTheGameIsRunning() {
    CreateMutexW(nullptr, FALSE, L"LeVorne.Running");
}

} // namespace

void SetUpProcess(int& argc, char**& argv) {
    SayTheGameIsRunning();
    JoinTheParentsConsole();
    // A line to a file or a pipe ends with LF, the same bytes as on Linux; a console is
    // written to in UTF-16 and never sees these bytes.
    for (std::FILE* stream : {stdout, stderr}) {
        if (!WithoutHandle(stream)) {
            _setmode(_fileno(stream), _O_BINARY);
        }
    }
    TakeArgumentsInUtf8(argc, argv);
}
