#include "platform/optional_file.h"

#include <unistd.h>

#include "platform/files.h"
#include "platform/regular_files.h"
#include "platform/short_text.h"

namespace {

// A line longer than this is skipped to its end only this far, so that a huge file without
// line ends (or /dev/zero behind a link) is not read for ever.
constexpr std::size_t MostBytesRead = 64 * 1024;

} // namespace

std::vector<std::string> ReadOptionalLines(const std::string& name, std::size_t maxLines) {
    std::vector<std::string> lines;
    const int fd = OpenRegularFile(DataFilePath(name));
    if (fd < 0) {
        return lines;
    }
    std::string line;
    bool afterCarriageReturn = false;
    char block[4096];
    std::size_t total = 0;
    bool done = false;
    while (!done && total < MostBytesRead) {
        const ssize_t got = ReadResuming(fd, block, sizeof block);
        if (got <= 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
        for (ssize_t i = 0; i < got && !done; ++i) {
            const char c = block[i];
            if (c == '\n' && afterCarriageReturn) {
                afterCarriageReturn = false;
                continue;
            }
            afterCarriageReturn = c == '\r';
            if (c == '\r' || c == '\n') {
                lines.push_back(line);
                line.clear();
                done = lines.size() >= maxLines;
            } else if (line.size() < ShortTextMax) {
                line.push_back(c);
            }
        }
    }
    if (!done && !line.empty()) {
        lines.push_back(line);
    }
    close(fd);
    return lines;
}
