#include "platform/files/optional_file.h"

#include <unistd.h>

#include "platform/files/block_lines.h"
#include "platform/files/data_folder.h"
#include "platform/files/regular_files.h"
#include "platform/short_text.h"

namespace {

// A line longer than 255 bytes is skipped to its end only this far, so that a huge file
// without line ends (or /dev/zero behind a link) is not read for ever.
constexpr LineRules OptionalLines = {
    .longest = ShortTextMax,
    .refuseLonger = false,
    .carriageReturnEndsLine = true,
    .ctrlZEndsFile = false,
    .mostBytes = std::uint64_t{64} * 1024,
};

} // namespace

std::vector<std::string> ReadOptionalLines(const std::string& name, std::size_t maxLines) {
    std::vector<std::string> lines;
    BlockLines file;
    file.descriptor = OpenRegularFile(DataFilePath(name));
    if (file.descriptor < 0) {
        return lines;
    }
    std::string line;
    while (lines.size() < maxLines) {
        const LineRead read = ReadBlockLine(file, OptionalLines, line);
        if (read == LineRead::Got || (read == LineRead::Failed && !line.empty())) {
            lines.push_back(line);
        }
        if (read != LineRead::Got) {
            break;
        }
    }
    close(file.descriptor);
    return lines;
}
