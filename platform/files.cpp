// Data files. Text files are read a block at a time as their lines are taken; the line rules
// are those of the DOS text files the data was written for, with a lone LF accepted as well.
#include "platform/files.h"
#include "platform/message_line.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include "platform/program_end.h"
#include "platform/regular_files.h"

namespace {

std::string TheDataDirectory = ".";

constexpr std::uint8_t CarriageReturn = 13;
constexpr std::uint8_t LineFeed = 10;
constexpr std::uint8_t EndOfFileMark = 26; // Ctrl-Z

// Looks at what stands before the last slash: "data" for "data/ALPHA.TXT", the current folder for
// a bare name.
bool FolderExists(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    return access(folder.c_str(), F_OK) == 0;
}

// Turns errno into the DOS number that becomes the exit code. ENOENT covers a missing file and a
// missing folder alike, so the folder is looked up to tell 2 from 3. The error comes in as a copy,
// which that lookup cannot change.
int DosErrorFor(int error, const std::string& path) {
    switch (error) {
    case ENOENT:
        return FolderExists(path) ? FileNotFound : PathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return PathNotFound;
    case EMFILE:
    case ENFILE:
        return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return FileAccessDenied;
    default:
        return DiskReadError;
    }
}

const char* DosErrorText(int code) {
    switch (code) {
    case FileNotFound:
        return "file not found";
    case PathNotFound:
        return "path not found";
    case TooManyOpenFiles:
        return "too many open files";
    case FileAccessDenied:
        return "file access denied";
    case FileNotOpen:
        return "file not open";
    default:
        return "disk read error";
    }
}

// The next byte, or -1 at the physical end of the file; a failed read is fatal.
int PeekByte(TextFile& file) {
    // Equal positions mean the block is used up, or that nothing was read yet. The byte returned
    // is not consumed: callers advance position themselves.
    if (file.position == file.filled) {
        const ssize_t got = ReadResuming(file.descriptor, file.block.data(), file.block.size());
        if (got < 0) {
            FatalFileError(DosErrorFor(errno, file.name), file.name);
        }
        file.position = 0;
        file.filled = static_cast<std::size_t>(got);
        // Both positions are 0 here, so a later peek reads again instead of returning a stale
        // byte.
        if (got == 0) {
            return -1;
        }
    }
    return file.block[file.position];
}

// The end of the file counts as a line end, so a last line without CR or LF is still returned
// whole.
bool IsLineEnd(int c) {
    return c < 0 || c == CarriageReturn || c == LineFeed || c == EndOfFileMark;
}

// Skips the line end at the position, if there is one: CR, CR LF or LF.
void SkipLineEnd(TextFile& file) {
    const int c = PeekByte(file);
    if (c == CarriageReturn) {
        ++file.position;
        // This peek may load the next block, so a CR as byte 4096 of one block and the LF that
        // opens the next still make one line end.
        if (PeekByte(file) == LineFeed) {
            ++file.position;
        }
    } else if (c == LineFeed) {
        ++file.position;
    }
}

void RequireOpen(const TextFile& file) {
    if (!file.open) {
        FatalFileError(FileNotOpen, file.name);
    }
}

} // namespace

void SetDataDirectory(const std::string& directory) {
    TheDataDirectory = directory;
}
const std::string& DataDirectory() {
    return TheDataDirectory;
}

std::string FilePathInFolder(const std::string& folder, const std::string& name) {
    const std::string exact = folder + "/" + name;
    // An exact match wins. A name with a slash is not searched for, since folder entries are
    // single names and could not match it.
    if (access(exact.c_str(), F_OK) == 0 || name.find('/') != std::string::npos) {
        return exact;
    }
    DIR* entries = opendir(folder.c_str());
    if (entries == nullptr) {
        // The exact path goes back even when nothing matched, so the caller's own open reports the
        // failure.
        return exact;
    }
    std::string found = exact;
    while (const dirent* entry = readdir(entries)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = folder + "/" + entry->d_name;
            break;
        }
    }
    closedir(entries);
    return found;
}

std::string DataFilePath(const std::string& name) {
    return FilePathInFolder(TheDataDirectory, name);
}

// Does not return, so callers carry on after it as if the operation had succeeded.
void FatalFileError(int code, const std::string& name) {
    WriteLine(stdout,
              "Runtime error " + std::to_string(code) + ": " + DosErrorText(code) + ": " + name);
    EndProgram(code);
}

void OpenTextFile(TextFile& file, const std::string& name) {
    // A TextFile can be opened again without CloseTextFile; the descriptor it still holds is
    // released first.
    if (file.descriptor >= 0) {
        close(file.descriptor);
    }
    // Also resets position and filled, so no byte of the previous file is read as part of this
    // one.
    file = TextFile{};
    file.name = name;
    const std::string path = DataFilePath(name);
    file.descriptor = OpenRegularFile(path);
    if (file.descriptor < 0) {
        // The full path decides the error number, while the message shows the short name.
        FatalFileError(DosErrorFor(errno, path), name);
    }
    file.open = true;
}

bool TextFileAtEnd(TextFile& file) {
    RequireOpen(file);
    const int c = PeekByte(file);
    // A Ctrl-Z is never stepped over, so each later call finds it again and still answers true.
    return c < 0 || c == EndOfFileMark;
}

ShortText ReadTextLine(TextFile& file) {
    RequireOpen(file);
    ShortText line;
    for (int c = PeekByte(file); !IsLineEnd(c); c = PeekByte(file)) {
        // Bytes past the limit are dropped but still stepped over: a line of 300 keeps 255, and
        // the next read starts on the next line.
        if (line.size() < ShortTextMax) {
            line.push_back(static_cast<char>(c));
        }
        ++file.position;
    }
    SkipLineEnd(file);
    return line;
}

std::uint8_t ReadFirstCharOfLine(TextFile& file) {
    RequireOpen(file);
    // At a line's end a character read gives CR, as a DOS text read does.
    const int first = PeekByte(file);
    for (int c = first; !IsLineEnd(c); c = PeekByte(file)) {
        ++file.position;
    }
    SkipLineEnd(file);
    // A line "AB" gives 'A', an empty one gives 13. The first byte was saved because the loop has
    // moved past it.
    return IsLineEnd(first) ? CarriageReturn : static_cast<std::uint8_t>(first);
}

void CloseTextFile(TextFile& file) {
    RequireOpen(file);
    // The file is marked closed before close is called, so no path closes the descriptor twice; a
    // second CloseTextFile ends in error 103.
    file.open = false;
    const int descriptor = file.descriptor;
    file.descriptor = -1;
    if (close(descriptor) != 0) {
        FatalFileError(DosErrorFor(errno, file.name), file.name);
    }
}
