/*
 * Gives the tests special files, a character converter and process controls through POSIX calls.
 * MakeSpecialFile clears the path, then returns a record whose writer is an open descriptor for a
 * pipe and -1 otherwise. The caller owns that descriptor until CloseSpecialFile closes it and sets
 * -1 again, so a second close does nothing.
 */
#include "tests/system_helpers.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

const std::vector<std::string> SpecialFileKinds = {"folder", "pipe", "device"};

SpecialFile MakeSpecialFile(const std::string& kind, const std::string& folder,
                            const std::string& name, const std::string& pipeBytes) {
    SpecialFile file{folder, name};
    const std::string path = folder + "/" + name;
    std::filesystem::remove(path);
    if (kind == "folder") {
        std::filesystem::create_directory(path);
    } else if (kind == "pipe") {
        mkfifo(path.c_str(), 0600);
        // Opened for reading too, a FIFO on Linux opens without waiting for a reader; O_NONBLOCK
        // makes a write to a full pipe fail instead of hang.
        file.writer = open(path.c_str(), O_RDWR | O_NONBLOCK);
        if (file.writer >= 0 && !pipeBytes.empty() &&
            write(static_cast<int>(file.writer), pipeBytes.data(), pipeBytes.size()) < 0) {
            close(static_cast<int>(file.writer));
            file.writer = -1;
        }
    } else {
        std::filesystem::create_symlink("/dev/zero", path);
    }
    return file;
}

void CloseSpecialFile(SpecialFile& file) {
    if (file.writer >= 0) {
        close(static_cast<int>(file.writer));
        file.writer = -1;
    }
}

const std::vector<std::string> WithoutADisplay = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};

bool SystemUtf8FromCodePage850(char byte, std::string& utf8) {
    const iconv_t converter = iconv_open("UTF-8", "CP850");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    char in[1] = {byte};
    char out[8];
    char* from = in;
    char* to = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    const bool converted =
        iconv(converter, &from, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    // iconv moved to past what it wrote: byte 0x82 gives C3 A9, so two bytes are taken.
    utf8.assign(out, static_cast<std::size_t>(to - out));
    return converted;
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in KiB already.
    return usage.ru_maxrss;
}

void SetEnvironment(const std::string& name, const std::string& value) {
    setenv(name.c_str(), value.c_str(), 1);
}

void EndThisProcessAfter(int seconds) {
    // Unhandled, SIGALRM ends the process even inside a blocked read.
    alarm(static_cast<unsigned>(seconds));
}

void SendOutputToErrorStream() {
    dup2(STDERR_FILENO, STDOUT_FILENO);
}
