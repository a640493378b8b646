// A stream of the C runtime without a handle (none was given to a program started from
// Explorer, and it joined no console) is opened on NUL, lowest first as on Linux.
#include "platform/system/standard_streams.h"

#include <io.h>

#include <cstdio>

namespace {

bool OutputWasClosed = false;
bool ErrorWasClosed = false;

bool WithoutHandle(std::FILE* stream) {
    const int descriptor = _fileno(stream);
    const intptr_t handle = descriptor < 0 ? -1 : _get_osfhandle(descriptor);
    return handle == -1 || handle == -2 || handle == 0;
}

} // namespace

void OpenClosedStandardStreams() {
    if (WithoutHandle(stdin)) {
        std::freopen("NUL", "rb", stdin);
    }
    if (WithoutHandle(stdout)) {
        OutputWasClosed = true;
        std::freopen("NUL", "wb", stdout);
    }
    if (WithoutHandle(stderr)) {
        ErrorWasClosed = true;
        std::freopen("NUL", "wb", stderr);
    }
}

bool StandardOutputWasClosed() {
    return OutputWasClosed;
}

bool StandardErrorWasClosed() {
    return ErrorWasClosed;
}
