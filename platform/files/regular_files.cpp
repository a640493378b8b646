/*
 * The two openers differ only in the flag given to OpenFileToRead.
 */
#include "platform/files/regular_files.h"

int OpenRegularFile(const std::string& path) {
    return OpenFileToRead(path, true);
}

int OpenReadableFile(const std::string& path) {
    return OpenFileToRead(path, false);
}
