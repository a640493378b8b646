#include "platform/files/regular_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/stop_signals.h"

// For the data files O_NONBLOCK makes the open of a FIFO return at once instead of waiting
// for a writer, so that it can be refused; it changes nothing for the regular files read.
// A script given through a pipe is opened as any program opens its input.
int OpenFileToRead(const std::string& path, bool onlyRegular) {
    int descriptor = -1;
    // The open of a FIFO waits for a writer; a stop signal meanwhile ends the program.
    while ((descriptor =
                open(path.c_str(), O_RDONLY | O_CLOEXEC | (onlyRegular ? O_NONBLOCK : 0))) < 0 &&
           errno == EINTR) {
        EndIfStopSignalled();
    }
    if (descriptor < 0) {
        return -1;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        const int error = errno;
        close(descriptor);
        errno = error;
        return -1;
    }
    const bool folder = S_ISDIR(status.st_mode);
    if (folder || (onlyRegular && !S_ISREG(status.st_mode))) {
        close(descriptor);
        errno = folder && !onlyRegular ? EISDIR : EACCES;
        return -1;
    }
    return descriptor;
}

ssize_t ReadResuming(int descriptor, void* buffer, std::size_t count) {
    for (;;) {
        const ssize_t got = read(descriptor, buffer, count);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
        EndIfStopSignalled();
    }
}
