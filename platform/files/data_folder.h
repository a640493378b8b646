#pragma once
// Where the data files are read from: the folder chosen at start-up, and a data file's path
// in it.
#include <string>
#include <vector>

// Where the data files are read; set once at start-up.
void SetDataDirectory(const std::string& directory);
// The path of a data file: its exact name, or else a name in the data directory that
// differs only in case.
std::string DataFilePath(const std::string& name);
// The same for a file in another folder.
std::string FilePathInFolder(const std::string& folder, const std::string& name);
// Whether anything, file or folder, is at path.
bool PathExists(const std::string& path);

// The places that may hold the data, in the order they are tried.
struct DataFolderPlaces {
    std::string given;   // --data; empty when the command line names none
    std::string current; // the current folder
    // The data installed beside the running program, in the order tried; none if unknown.
    std::vector<std::string> besideProgram;
    std::string configured; // the data folder of the prefix the program was built for
};

// A folder named on the command line is taken as it is. Otherwise the first place that
// holds ALPHA.TXT (in any case of letters); when none does, the current folder, so that the
// missing file is reported there.
std::string ChooseDataFolder(const DataFolderPlaces& places);

// The folder holding a program file: the part of its path before the last slash; empty for a
// bare name, which was found on the PATH.
std::string FolderOfProgramPath(const std::string& programPath);
// The folder of the running program: from the system (the kernel's link /proc/self/exe,
// Windows's own record of the program), or else from argv0; empty when neither tells.
std::string RunningProgramFolder(const char* argv0);
// The folders beside the program that may hold its data: ../share/levorne on Linux; on
// Windows the program's own folder, then its data subfolder.
std::vector<std::string> DataFoldersBesideProgram(const std::string& programFolder);
// The data folder of the prefix the program was built for; none on Windows.
std::string ConfiguredDataFolder();

// Called once at start-up with the --data value (or empty) and argv[0]: the places above
// for an installed program, tried in their order.
std::string FindDataFolder(const std::string& given, const char* argv0);
// The folders FindDataFolder looked in, in its order: the one given, or else each place that
// could hold the data; for a message that says where the game looked.
const std::vector<std::string>& DataFoldersSearched();
// A folder as the player's file manager shows it: on Windows full, with backslashes, as
// Explorer's address bar has it; on Linux as given.
std::string FolderAsShown(const std::string& folder);
