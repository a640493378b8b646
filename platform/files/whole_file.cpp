#include "platform/files/whole_file.h"

#include <pthread.h>
#include <time.h>

#include <cerrno>

namespace {

// The file being written under a name of its own, for a stop signal's thread to remove. The
// game's thread holds the lock only while it makes, names or removes one, never while it
// writes or waits for a FIFO's reader; nothing here is destroyed at exit, so that the other
// thread may still use it.
pthread_mutex_t UnfinishedLock = PTHREAD_MUTEX_INITIALIZER;
WholeFile& Unfinished = *new WholeFile;

struct HoldUnfinished {
    HoldUnfinished() { pthread_mutex_lock(&UnfinishedLock); }
    ~HoldUnfinished() { pthread_mutex_unlock(&UnfinishedLock); }
    HoldUnfinished(const HoldUnfinished&) = delete;
    HoldUnfinished& operator=(const HoldUnfinished&) = delete;
};

constexpr int UnfinishedWaitMs = 50;

} // namespace

void BeginMakingUnfinishedFile() {
    pthread_mutex_lock(&UnfinishedLock);
}

void EndMakingUnfinishedFile(const std::string& made) {
    Unfinished.temporary = made;
    pthread_mutex_unlock(&UnfinishedLock);
}

int EndWholeFile(WholeFile& file, int writeError) {
    int error = writeError;
    if (std::fclose(file.handle) != 0 && error == 0) {
        error = errno;
    }
    file.handle = nullptr;
    if (!file.temporary.empty()) {
        const HoldUnfinished hold;
        if (error == 0) {
            error = GiveWholeFileItsName(file);
        }
        if (error != 0) {
            RemoveUnfinishedFile(file);
        }
        Unfinished.temporary.clear();
    }
    return error;
}

void RemoveUnfinishedFileAtOnce() {
    for (int waited = 0; waited < UnfinishedWaitMs; ++waited) {
        if (pthread_mutex_trylock(&UnfinishedLock) == 0) {
            // Kept locked: no other file is made before the exit.
            if (!Unfinished.temporary.empty()) {
                RemoveUnfinishedFile(Unfinished);
            }
            return;
        }
        const timespec millisecond{0, 1000000};
        nanosleep(&millisecond, nullptr);
    }
}
