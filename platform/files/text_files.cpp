// The line rules are those of the DOS text files the data was written for, with a lone LF
// accepted as well.
#include "platform/files/text_files.h"

#include <unistd.h>

#include "platform/files/data_folder.h"
#include "platform/files/regular_files.h"

namespace {

constexpr std::uint8_t CarriageReturn = 13;
constexpr std::uint8_t CtrlZ = 26;

constexpr LineRules DataLines = {
    .longest = ShortTextMax,
    .refuseLonger = false,
    .carriageReturnEndsLine = true,
    .ctrlZEndsFile = true,
};

// Reading, testing for the end or closing before OpenTextFile, or after CloseTextFile, ends the
// program here with FileNotOpen.
void RequireOpen(const TextFile& file) {
    if (!file.open) {
        FatalFileError(FileNotOpen, file.name);
    }
}

ShortText ReadLineOrFail(TextFile& file, std::size_t longest) {
    RequireOpen(file);
    // A copy, so that one call can shorten the limit without changing the shared rules.
    LineRules rules = DataLines;
    rules.longest = longest;
    ShortText line;
    if (ReadBlockLine(file.lines, rules, line) == LineRead::Failed) {
        FatalFileError(DosErrorOfFailure(file.name), file.name);
    }
    return line;
}

} // namespace

void OpenTextFile(TextFile& file, const std::string& name) {
    // A TextFile may be opened again without being closed; the reset below would otherwise lose
    // the old descriptor.
    if (file.lines.descriptor >= 0) {
        close(file.lines.descriptor);
    }
    file = TextFile{};
    file.name = name;
    const std::string path = DataFilePath(name);
    file.lines.descriptor = OpenRegularFile(path);
    if (file.lines.descriptor < 0) {
        // The error is worked out from the full path, whose folder may be missing, but the message
        // shows the name asked for.
        FatalFileError(DosErrorOfFailure(path), name);
    }
    file.open = true;
}

bool TextFileAtEnd(TextFile& file) {
    RequireOpen(file);
    const int c = PeekByte(file.lines);
    // PeekByte gives -2 for a failed read, which must be caught before the test below takes any
    // negative value for the end.
    if (c == -2) {
        FatalFileError(DosErrorOfFailure(file.name), file.name);
    }
    return c < 0 || c == CtrlZ;
}

ShortText ReadTextLine(TextFile& file) {
    return ReadLineOrFail(file, ShortTextMax);
}

// With a limit of 1, "ABC" gives 65 and the next read starts on the following line; an empty line
// gives 13.
std::uint8_t ReadFirstCharOfLine(TextFile& file) {
    // At a line's end a character read gives CR, as a DOS text read does.
    const ShortText first = ReadLineOrFail(file, 1);
    return first.empty() ? CarriageReturn : static_cast<std::uint8_t>(first[0]);
}

void CloseTextFile(TextFile& file) {
    RequireOpen(file);
    file.open = false;
    const int descriptor = file.lines.descriptor;
    // Forgotten before the close, so that no later call can close the same descriptor twice.
    file.lines.descriptor = -1;
    if (close(descriptor) != 0) {
        FatalFileError(DosErrorOfFailure(file.name), file.name);
    }
}
