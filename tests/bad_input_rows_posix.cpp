// The rows of the bad-input table that only Linux has: FIFOs and devices where the data
// files should be, a full disk, and the stop signals.
#include "tests/bad_input.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

void MakeFifo(const std::string& path) {
    fs::remove(path);
    mkfifo(path.c_str(), 0600);
}

void MakeZeroDevice(const std::string& path) {
    fs::remove(path);
    fs::create_symlink("/dev/zero", path);
}

// A regular file whose every read fails with EIO: the reader's own memory from address 0,
// where nothing is mapped.
void MakeUnreadable(const std::string& path) {
    fs::remove(path);
    fs::create_symlink("/proc/self/mem", path);
}

// A shot over a file the player may not write, in a folder the player may: the file stays as
// it was and nothing is left beside it. Root may write any file, so a suite run as root plays
// this row as nobody.
RunResult ShotOverALockedFile(const std::string& folder) {
    const std::string locked = folder + "/locked.png";
    WriteFile(locked, "the shot before");
    chmod(locked.c_str(), 0444);
    chmod(folder.c_str(), 0777);
    WriteFile(folder + "/shots.txt", StandardScript(folder) + "shot " + locked + "\n");
    std::vector<std::string> command;
    if (geteuid() == 0) {
        command = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
    }
    for (const std::string& word :
         {std::string(LEVORNE_BINARY), std::string("--headless"), std::string("--data"), folder,
          std::string("--script"), folder + "/shots.txt"}) {
        command.push_back(word);
    }
    RunResult run;
    run.exitCode =
        RunProgram(command, {.out = folder + "/out.txt", .err = folder + "/err.txt"}, 120000);
    run.out = ReadText(folder + "/out.txt");
    run.err = ReadText(folder + "/err.txt");
    EXPECT_TRUE(ReadText(locked) == "the shot before")
        << "the file the player may not write changed";
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_NE(entry.path().filename().string().rfind(".locked.png", 0), 0u)
            << entry.path() << " was left behind";
    }
    return run;
}

// The signal comes while the program reads its script from a pipe that a writer holds open
// and never writes to.
RunResult StoppedBySignal(const std::string& folder, int signal) {
    const std::string pipe = folder + "/script.pipe";
    mkfifo(pipe.c_str(), 0600);
    const int writer = open(pipe.c_str(), O_RDWR);
    RunResult run;
    const int pid = StartGame({"--headless", "--data", folder, "--script", pipe}, folder);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, signal);
    run.exitCode = WaitForExit(pid, 5000);
    run.out = ReadText(folder + "/out.txt");
    run.err = ReadText(folder + "/err.txt");
    close(writer);
    return run;
}

// Four descriptors: the three standard ones and the tone log, which is closed at the end and
// so leaves one to the sanitizers' report; those the test inherited (from ctest) are closed.
// No script, which the sanitizers would have to check while it is read with none left.
// ALPHA.TXT is the first data file that must open; the head on the title screen, which cannot
// either, is skipped as a missing picture.
RunResult WithFourDescriptors(const std::string& folder) {
    const std::string command = std::string("prlimit --nofile=4 -- '") + LEVORNE_BINARY +
                                "' --headless --data '" + folder + "' --tone-log '" + folder +
                                "/tones.log' >'" + folder + "/out.txt' 2>'" + folder +
                                "/err.txt' </dev/null 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-";
    RunResult run;
    run.exitCode = RunShell(command, {}, 120000);
    run.out = ReadText(folder + "/out.txt");
    run.err = ReadText(folder + "/err.txt");
    return run;
}

} // namespace

const std::vector<BadInput> SystemRows = {
    {"ListsThatAreFifos", [](const std::string& f) { ForEachList(f, MakeFifo); }, "", 5,
     Said::OnOut, "Runtime error 5: file access denied: LISTE", EndsAfterTitle},
    {"ListsThatAreDevZero", [](const std::string& f) { ForEachList(f, MakeZeroDevice); }, "", 5,
     Said::OnOut, "Runtime error 5: file access denied: LISTE", EndsAfterTitle},
    {"AlphaAFifo", [](const std::string& f) { MakeFifo(f + "/ALPHA.TXT"); }, "", 5, Said::OnOut,
     "Runtime error 5: file access denied: ALPHA.TXT", EndsAfterTitle},
    {"PictureAFifo", [](const std::string& f) { MakeFifo(f + "/tete.bmp"); }, "", 0, Said::Nothing,
     "", TitleWithoutPicture},
    // Paths the system cannot follow: a link to itself, a name longer than a path may be.
    {"AlphaALinkToItself",
     [](const std::string& f) {
         fs::remove(f + "/ALPHA.TXT");
         fs::create_symlink("ALPHA.TXT", f + "/ALPHA.TXT");
     },
     "", 3, Said::OnOut, "Runtime error 3: path not found: ALPHA.TXT", EndsAfterTitle},
    {"DataFolderOfAnOverlongName",
     [](const std::string&) {},
     "--data " + std::string(5000, 'a'),
     3,
     Said::OnOut,
     "Runtime error 3: path not found: ALPHA.TXT",
     {true, false, false, NoBoardShot}},
    // A disk that fails as it is read.
    {"ListsThatFailToRead", [](const std::string& f) { ForEachList(f, MakeUnreadable); }, "", 100,
     Said::OnOut, "Runtime error 100: disk read error: LISTE", EndsAfterTitle},
    {"AlphaThatFailsToRead", [](const std::string& f) { MakeUnreadable(f + "/ALPHA.TXT"); }, "",
     100, Said::OnOut, "Runtime error 100: disk read error: ALPHA.TXT", EndsAfterTitle},
    {"ThemesThatFailToRead", [](const std::string& f) { MakeUnreadable(f + "/THEMES.TXT"); }, "", 0,
     Said::Nothing, "", WholeGame},
    {"ScriptThatFailsToRead", [](const std::string&) {}, "--script /proc/self/mem", 2, Said::OnErr,
     "/proc/self/mem line 1: cannot be read: Input/output error", NoScreen},
    {"ShotOverAFileThePlayerMayNotWrite", [](const std::string&) {}, "", 0, Said::OnErr,
     "/locked.png: Permission denied", WholeGame, ShotOverALockedFile},
    {"ScriptOfDevZero", [](const std::string&) {}, "--script /dev/zero", 2, Said::OnErr,
     "/dev/zero line 1: longer than 8192 characters", NoScreen},
    {"ToneLogOnAFullDisk", [](const std::string&) {}, "--tone-log /dev/full", 101, Said::OnErr,
     "levorne: cannot write the tone log /dev/full: No space left on device", NoScreen},
    {"TooFewDescriptorsForADataFile", [](const std::string&) {}, "", 4, Said::OnOut,
     "Runtime error 4: too many open files: ALPHA.TXT", NoScreen, WithFourDescriptors},
    // Signals, as closing the window: exit 0 at once, whatever the program was doing.
    {"SigtermDuringABlockedRead", [](const std::string&) {}, "", 0, Said::Nothing, "", NoScreen,
     [](const std::string& f) { return StoppedBySignal(f, SIGTERM); }},
    {"SigintDuringABlockedRead", [](const std::string&) {}, "", 0, Said::Nothing, "", NoScreen,
     [](const std::string& f) { return StoppedBySignal(f, SIGINT); }},
};
