#pragma once
// A file written whole or not at all: the bytes go to a new file beside the target, which
// takes the target's name only once every byte is written, so a full disk or a write that
// fails halfway leaves the target as it was and nothing else behind. A target that is not a
// regular file (a FIFO, a device, a terminal) cannot be replaced and is written straight
// into. Used for the script's shots and the tools' pictures.
#include <cstdio>
#include <string>

struct WholeFile {
    std::FILE* handle = nullptr;
    std::string target;    // the name the file takes once it is whole
    std::string temporary; // the file being written; empty when it is the target itself
};

// Opens the file for writing; false with errno when it cannot be.
bool BeginWholeFile(WholeFile& file, const std::string& path);
// Closes the file and, when writeError is 0 and the close went well, gives it its name.
// Returns 0 then; otherwise the errno value of what failed first, the file removed.
int EndWholeFile(WholeFile& file, int writeError);
// For an ending from another thread than the game's (a stop signal's), as the process is
// about to exit: removes the file being written under a name of its own, if there is one,
// and keeps another from being made. Waits at most 50 ms for the game's thread to finish
// making, naming or removing one.
void RemoveUnfinishedFileAtOnce();
// Each system's BeginWholeFile makes its file under a name of its own between these two, so
// that a stop signal's thread never finds one made and not yet known; made is its name, empty
// when none was made or it was removed again.
void BeginMakingUnfinishedFile();
void EndMakingUnfinishedFile(const std::string& made);

// Each system's own part of the ending (whole_file_posix.cpp, whole_file_windows.cpp).
// Gives the whole temporary file the target's name: 0, or the errno value of the failure.
int GiveWholeFileItsName(const WholeFile& file);
// Removes the temporary file of a file that failed.
void RemoveUnfinishedFile(const WholeFile& file);
