#include "platform/files/block_lines.h"

#include "platform/files/regular_files.h"
#include "platform/system/stop_signals.h"

namespace {

constexpr int CarriageReturn = 13;
constexpr int LineFeed = 10;
constexpr int CtrlZ = 26;
constexpr int AtEnd = -1;
constexpr int ReadFailed = -2;

bool EndsLine(int c, const LineRules& rules) {
    return c < 0 || c == LineFeed || (rules.carriageReturnEndsLine && c == CarriageReturn) ||
           (rules.ctrlZEndsFile && c == CtrlZ);
}

// Moves past the line end at the position, if there is one: LF, and CR or CR LF where CR
// ends a line. A Ctrl-Z stays.
void SkipLineEnd(BlockLines& file, const LineRules& rules) {
    const int c = PeekByte(file);
    if (c == LineFeed) {
        ++file.position;
    } else if (c == CarriageReturn && rules.carriageReturnEndsLine) {
        ++file.position;
        if (PeekByte(file) == LineFeed) {
            ++file.position;
        }
    }
}

} // namespace

int PeekByte(BlockLines& file) {
    if (file.position == file.filled) {
        // A read of a regular file is never interrupted, and a long line is read through to
        // its end: a stop signal is acted on between two blocks.
        EndIfStopSignalled();
        const ssize_t got = ReadResuming(file.descriptor, file.block.data(), file.block.size());
        if (got < 0) {
            return ReadFailed;
        }
        file.position = 0;
        file.filled = static_cast<std::size_t>(got);
        if (got == 0) {
            return AtEnd;
        }
    }
    return file.block[file.position];
}

LineRead ReadBlockLine(BlockLines& file, const LineRules& rules, std::string& line) {
    line.clear();
    int c = PeekByte(file);
    if (c == AtEnd || (rules.ctrlZEndsFile && c == CtrlZ)) {
        return LineRead::End;
    }
    for (; !EndsLine(c, rules); c = PeekByte(file)) {
        if (line.size() < rules.longest) {
            line.push_back(static_cast<char>(c));
        } else if (rules.refuseLonger) {
            return LineRead::TooLong;
        }
        ++file.position;
    }
    if (c == ReadFailed) {
        return LineRead::Failed;
    }
    SkipLineEnd(file, rules);
    return LineRead::Got;
}
