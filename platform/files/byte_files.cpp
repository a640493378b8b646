// Their callers handle every failure themselves.
#include "platform/files/byte_files.h"

#include <unistd.h>

#include "platform/files/data_folder.h"
#include "platform/files/regular_files.h"

bool OpenByteFile(ByteFile& file, const std::string& name) {
    file.name = name;
    const int descriptor = OpenRegularFile(DataFilePath(name));
    if (descriptor < 0) {
        return false;
    }
    file.handle = fdopen(descriptor, "rb");
    if (file.handle == nullptr) {
        // Without a stream nothing else owns the descriptor; once fdopen succeeds, fclose releases
        // it.
        close(descriptor);
        return false;
    }
    return true;
}

std::size_t ReadBytes(ByteFile& file, void* buffer, std::size_t count) {
    if (file.handle == nullptr) {
        return 0;
    }
    // Items of size 1 make the result a count of bytes.
    return std::fread(buffer, 1, count, file.handle);
}

bool CloseByteFile(ByteFile& file) {
    if (file.handle == nullptr) {
        return false;
    }
    const bool closed = std::fclose(file.handle) == 0;
    // Cleared even when the close failed, since the stream is gone either way; later reads give 0
    // and another close gives false.
    file.handle = nullptr;
    return closed;
}
