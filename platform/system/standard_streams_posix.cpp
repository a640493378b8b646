#include "platform/system/standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {

bool OutputWasClosed = false;
bool ErrorWasClosed = false;

bool IsClosed(int descriptor) {
    return fcntl(descriptor, F_GETFD) < 0 && errno == EBADF;
}

} // namespace

void OpenClosedStandardStreams() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (!IsClosed(descriptor)) {
            continue;
        }
        OutputWasClosed = OutputWasClosed || descriptor == STDOUT_FILENO;
        ErrorWasClosed = ErrorWasClosed || descriptor == STDERR_FILENO;
        // An open takes the lowest free number: this one, as those below it are open by now.
        open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
}

bool StandardOutputWasClosed() {
    return OutputWasClosed;
}

bool StandardErrorWasClosed() {
    return ErrorWasClosed;
}
