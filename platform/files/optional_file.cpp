#include "platform/files/optional_file.h"

#include <unistd.h>

#include "platform/files/block_lines.h"
#include "platform/files/data_folder.h"
#include "platform/files/regular_files.h"
#include "platform/short_text.h"

namespace {

// Each line is bounded as a word list's are: 255 bytes kept, the rest read through to its
// end and dropped, however far, so that a long line costs no later theme. Only regular files
// are read, so the file itself always ends.
constexpr LineRules OptionalLines = {
    .longest = ShortTextMax,
    .refuseLonger = false,
    .carriageReturnEndsLine = true,
    .ctrlZEndsFile = false,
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
