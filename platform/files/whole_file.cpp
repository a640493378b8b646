#include "platform/files/whole_file.h"

#include <cerrno>

int EndWholeFile(WholeFile& file, int writeError) {
    int error = writeError;
    if (std::fclose(file.handle) != 0 && error == 0) {
        error = errno;
    }
    file.handle = nullptr;
    if (!file.temporary.empty()) {
        if (error == 0) {
            error = GiveWholeFileItsName(file);
        }
        if (error != 0) {
            RemoveUnfinishedFile(file);
        }
    }
    return error;
}
