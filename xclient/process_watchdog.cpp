#include "xclient/process_watchdog.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <mutex>

namespace {

std::mutex watchLock;
// This program's end of the line to the watchdog; -1 until the first group.
int watchLine = -1;
// Set while the watchdog itself is forked, which the fork handlers leave alone.
thread_local bool forkingWatchdog = false;

// A process forked from this one (a death test's child, a test's own program) is a program of
// its own: what it starts ends with it, through a watchdog of its own. The lock is held
// across the fork so that the child has it whole.
void BeforeFork() {
    if (!forkingWatchdog) {
        watchLock.lock();
    }
}
void AfterForkInParent() {
    if (!forkingWatchdog) {
        watchLock.unlock();
    }
}
void AfterForkInChild() {
    if (!forkingWatchdog) {
        if (watchLine >= 0) {
            close(watchLine);
        }
        watchLine = -1;
        watchLock.unlock();
    }
}

// The watchdog's whole life, between its fork and its _exit: only calls that are safe after a
// fork in a program with threads, and no memory from the heap. It learns "+GROUP" and
// "-GROUP", one a line, until the line closes with this program's end.
[[noreturn]] void Watch(int line) {
    // A session of its own: a signal to this program's group or terminal leaves it running.
    setsid();
    dup2(line, 3);
    const int nothing = open("/dev/null", O_RDWR);
    for (int stream = 0; stream < 3; ++stream) {
        dup2(nothing, stream);
    }
    // No pipe or file of this program kept open by the watchdog, its output least of all.
    close_range(4, ~0U, 0);
    constexpr int MostGroups = 4096;
    int groups[MostGroups];
    int count = 0;
    char sign = 0;
    int group = 0;
    char bytes[256];
    for (;;) {
        const ssize_t got = read(3, bytes, sizeof bytes);
        if (got == 0 || (got < 0 && errno != EINTR)) {
            break;
        }
        for (ssize_t i = 0; i < got; ++i) {
            const char c = bytes[i];
            if (c == '+' || c == '-') {
                sign = c;
                group = 0;
            } else if (c >= '0' && c <= '9') {
                group = group * 10 + (c - '0');
            } else if (c == '\n' && sign == '+' && count < MostGroups) {
                groups[count++] = group;
            } else if (c == '\n' && sign == '-') {
                for (int k = 0; k < count; ++k) {
                    if (groups[k] == group) {
                        groups[k--] = groups[--count];
                    }
                }
            }
        }
    }
    for (int k = 0; k < count; ++k) {
        kill(-groups[k], SIGKILL);
    }
    _exit(0);
}

void Tell(char sign, int group) {
    char text[16];
    int at = static_cast<int>(sizeof text);
    text[--at] = '\n';
    for (unsigned rest = static_cast<unsigned>(group);;) {
        text[--at] = static_cast<char>('0' + rest % 10);
        rest /= 10;
        if (rest == 0) {
            break;
        }
    }
    text[--at] = sign;
    std::lock_guard<std::mutex> hold(watchLock);
    if (watchLine < 0) {
        int ends[2];
        // A socket rather than a pipe: a write to a watchdog that is gone fails instead of
        // raising SIGPIPE here.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            return;
        }
        static const bool handlersSet =
            pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild) == 0;
        (void)handlersSet;
        forkingWatchdog = true;
        const pid_t watchdog = fork();
        if (watchdog == 0) {
            close(ends[0]);
            Watch(ends[1]);
        }
        forkingWatchdog = false;
        close(ends[1]);
        if (watchdog < 0) {
            close(ends[0]);
            return;
        }
        watchLine = ends[0];
    }
    send(watchLine, text + at, sizeof text - static_cast<std::size_t>(at), MSG_NOSIGNAL);
}

} // namespace

void WatchProcessGroup(int group) {
    if (group > 0) {
        Tell('+', group);
    }
}

void EndProcessGroup(int group) {
    if (group > 0) {
        kill(-group, SIGKILL);
        Tell('-', group);
    }
}

void ProcessGroupLeaderEnded(int group) {
    if (group > 0 && kill(-group, 0) != 0 && errno == ESRCH) {
        Tell('-', group);
    }
}
