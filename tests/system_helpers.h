#pragma once
// What the tests need of the system that Linux and Windows each give in their own way.
#include <string>
#include <vector>

// A file that is no regular file, as the system has them: "folder"; "pipe", held open by a
// writer that never writes more than it is given (a FIFO on Linux, a named pipe on Windows);
// "device", which never ends or ends at once (/dev/zero behind a link on Linux, NUL on
// Windows). Windows keeps pipes and devices in places of their own (\\.\pipe\ and \\.\),
// which folder then names.
struct SpecialFile {
    std::string folder; // where to read it from
    std::string name;   // its name there
    long long writer = -1;
};
extern const std::vector<std::string> SpecialFileKinds;
// Made as name in folder where the system can; pipeBytes are waiting in a pipe.
SpecialFile MakeSpecialFile(const std::string& kind, const std::string& folder,
                            const std::string& name, const std::string& pipeBytes = "");
void CloseSpecialFile(SpecialFile& file);

// The environment's changes for a program that is to find no display to open a window on.
extern const std::vector<std::string> WithoutADisplay;

// One byte of code page 850 in UTF-8, by the system's own converter (iconv on Linux,
// MultiByteToWideChar on Windows); false when it has none.
bool SystemUtf8FromCodePage850(char byte, std::string& utf8);

// The most memory this process has held so far, in KiB.
long PeakMemoryKiB();
void SetEnvironment(const std::string& name, const std::string& value);
// For a death test's child: a hang fails after the time instead of stopping the suite, and
// the standard output goes where the test reads, the standard error.
void EndThisProcessAfter(int seconds);
void SendOutputToErrorStream();
