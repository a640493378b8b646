// Data files. Text files are read whole at open, then handed out line by line, so every
// read failure shows at the open; the line rules are those of the DOS text files the data
// was written for, with a lone LF accepted as well.
#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <iostream>
#include <strings.h>
#include <unistd.h>

#include "platform/program_end.h"

namespace {

std::string TheDataDirectory = ".";

constexpr std::uint8_t CarriageReturn = 13;
constexpr std::uint8_t LineFeed = 10;
constexpr std::uint8_t EndOfFileMark = 26; // Ctrl-Z

bool FolderExists(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    return access(folder.c_str(), F_OK) == 0;
}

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

// Skips the line end at the position, if there is one: CR, CR LF or LF.
void SkipLineEnd(TextFile& file) {
    const auto& bytes = file.bytes;
    if (file.position < bytes.size() && bytes[file.position] == CarriageReturn) {
        ++file.position;
        if (file.position < bytes.size() && bytes[file.position] == LineFeed) {
            ++file.position;
        }
    } else if (file.position < bytes.size() && bytes[file.position] == LineFeed) {
        ++file.position;
    }
}

bool AtLineEnd(const TextFile& file) {
    if (file.position >= file.bytes.size()) {
        return true;
    }
    const std::uint8_t c = file.bytes[file.position];
    return c == CarriageReturn || c == LineFeed || c == EndOfFileMark;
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
    if (access(exact.c_str(), F_OK) == 0 || name.find('/') != std::string::npos) {
        return exact;
    }
    DIR* entries = opendir(folder.c_str());
    if (entries == nullptr) {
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

void FatalFileError(int code, const std::string& name) {
    std::cout << "Runtime error " << code << ": " << DosErrorText(code) << ": " << name
              << std::endl;
    EndProgram(code);
}

void OpenTextFile(TextFile& file, const std::string& name) {
    file = TextFile{};
    file.name = name;
    const std::string path = DataFilePath(name);
    std::FILE* handle = std::fopen(path.c_str(), "rb");
    if (handle == nullptr) {
        FatalFileError(DosErrorFor(errno, path), name);
    }
    std::uint8_t block[4096];
    for (;;) {
        const std::size_t got = std::fread(block, 1, sizeof block, handle);
        file.bytes.insert(file.bytes.end(), block, block + got);
        if (got < sizeof block) {
            break;
        }
    }
    const bool failed = std::ferror(handle) != 0;
    const int error = errno;
    std::fclose(handle);
    if (failed) {
        FatalFileError(DosErrorFor(error, path), name);
    }
    file.open = true;
}

bool TextFileAtEnd(const TextFile& file) {
    RequireOpen(file);
    return file.position >= file.bytes.size() || file.bytes[file.position] == EndOfFileMark;
}

ShortText ReadTextLine(TextFile& file) {
    RequireOpen(file);
    ShortText line;
    while (!AtLineEnd(file)) {
        if (line.size() < ShortTextMax) {
            line.push_back(static_cast<char>(file.bytes[file.position]));
        }
        ++file.position;
    }
    SkipLineEnd(file);
    return line;
}

std::uint8_t ReadFirstCharOfLine(TextFile& file) {
    RequireOpen(file);
    // At a line's end a character read gives CR, as a DOS text read does.
    const std::uint8_t first = AtLineEnd(file) ? CarriageReturn : file.bytes[file.position];
    while (!AtLineEnd(file)) {
        ++file.position;
    }
    SkipLineEnd(file);
    return first;
}

void CloseTextFile(TextFile& file) {
    RequireOpen(file);
    file.open = false;
    file.bytes.clear();
}
