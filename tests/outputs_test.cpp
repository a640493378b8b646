// What the program writes, as a shell hands it its outputs: standard streams it was started
// without, a full disk or a file-size limit under a shot, a tone log or a screen text it
// cannot open, a screen text it cannot write, the help and the version on an output that
// cannot take them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>

#include "tests/scripted_run.h"

namespace {

namespace fs = std::filesystem;

class OutputsTest : public testing::Test {
  protected:
    void SetUp() override {
        folder = MakeTempFolder();
        WriteGameData(folder, {"CHAT", "CHAT"});
    }
    void TearDown() override { RemoveFolder(folder); }

    // The names in the folder that the test did not make itself.
    std::vector<std::string> LeftBehind() const {
        const std::vector<std::string> made = {"script.txt", "tones.log", "out.txt",
                                               "err.txt",    "ALPHA.TXT", "tete.bmp"};
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (std::find(made.begin(), made.end(), name) == made.end() &&
                name.rfind("LISTE", 0) != 0) {
                names.push_back(name);
            }
        }
        return names;
    }

    std::string folder;
};

// Every line of the tone log is "T F": nothing else was written into it.
bool OnlyToneChanges(const std::string& log) {
    static const std::regex change("[0-9]+ [0-9]+");
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        if (!std::regex_match(line, change)) {
            return false;
        }
    }
    return !log.empty() && log.back() == '\n';
}

struct ClosedStreams {
    const char* name;
    const char* closing; // the shell's redirections after the usual ones
    bool listsMissing;   // a runtime error on the standard output
    bool pictureCut;     // a warning on the standard error
    int exitCode;
};

void PrintTo(const ClosedStreams& row, std::ostream* out) {
    *out << row.name;
}

class ClosedStreamsTest : public OutputsTest, public testing::WithParamInterface<ClosedStreams> {};

// Started without its standard output, the program's first file took descriptor 1 and its
// "Runtime error" line went into the tone log; without its standard error, a picture's
// warning did.
TEST_P(ClosedStreamsTest, NoFileTakesTheirPlace) {
    const ClosedStreams& row = GetParam();
    if (row.listsMissing) {
        for (int n = 1; n <= 30; ++n) {
            fs::remove(folder + "/LISTE" + std::to_string(n) + ".TXT");
        }
    }
    if (row.pictureCut) {
        WriteFile(folder + "/tete.bmp", ReadText(LEVORNE_DATA_DIR "/tete.bmp").substr(0, 2000));
    }
    const std::string shot = folder + "/board.png";
    const RunResult run =
        RunGameInShell(folder, "wait 3000\nshot " + shot + "\n" + ClickOn("\x1b") + "wait 2000\n",
                       "--seed 7", "", row.closing);
    EXPECT_EQ(run.exitCode, row.exitCode);
    const std::string log = ReadText(folder + "/tones.log");
    EXPECT_TRUE(OnlyToneChanges(log)) << log;
    if (!row.listsMissing) {
        EXPECT_EQ(ReadShot(shot).size(), 640u * 480u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shell, ClosedStreamsTest,
    testing::Values(ClosedStreams{"Output", ">&-", true, false, 2},
                    ClosedStreams{"Error", "2>&-", false, true, 0},
                    ClosedStreams{"OutputAndError", ">&- 2>&-", true, true, 2}),
    [](const testing::TestParamInfo<ClosedStreams>& info) { return info.param.name; });

TEST_F(OutputsTest, TheHelpOrVersionThatCannotBeWrittenSaysWhyAndExitsOne) {
    const std::pair<const char*, const char*> outputs[] = {
        {">/dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
    for (const char* option : {"--help", "--version"}) {
        for (const auto& [redirection, reason] : outputs) {
            const RunResult run = RunGameInShell(folder, "", option, "", redirection);
            EXPECT_EQ(run.exitCode, 1) << option << " " << redirection;
            EXPECT_EQ(run.err, std::string("levorne: cannot write to the standard output: ") +
                                   reason + "\n");
        }
    }
}

// The tone log and the screen text alike: the reason alone, no usage line.
TEST_F(OutputsTest, ALogThatCannotBeOpenedIsOneLineNamingItAndWhy) {
    const std::pair<const char*, const char*> options[] = {{"--tone-log", "the tone log"},
                                                           {"--screen-text", "the screen text"}};
    const std::pair<std::string, const char*> logs[] = {
        {"/nonexistent/levorne/t.log", "No such file or directory"}, {folder, "Is a directory"}};
    for (const auto& [option, named] : options) {
        for (const auto& [log, reason] : logs) {
            // A later --tone-log overrides the usual one.
            const RunResult run = RunGame(folder, "wait 100\n", {option, log});
            EXPECT_EQ(run.exitCode, 2) << option;
            EXPECT_EQ(run.err, std::string("levorne: cannot write ") + named + " " + log + ": " +
                                   reason + "\n");
            EXPECT_EQ(run.out, "");
        }
    }
}

// The playing screen, shot after the title, then "Fin".
std::string ShotScript(const std::string& shot) {
    return "wait 3000\nshot " + shot + "\n" + ClickOn("\x1b") + "wait 2000\n";
}

// Reads the FIFO's first line, then goes; a reader still waiting for a writer that never came
// is let go at Release.
struct FirstLineReader {
    explicit FirstLineReader(const std::string& path) : fifo(path) {
        mkfifo(fifo.c_str(), 0600);
        reader = std::thread([this] {
            const int in = open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
            char byte = 0;
            while (in >= 0 && read(in, &byte, 1) == 1 && byte != '\n') {
            }
            if (in >= 0) {
                close(in);
            }
            then();
        });
    }
    void Release() {
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            close(writer);
        }
        reader.join();
    }
    std::string fifo;
    std::function<void()> then = [] {};
    std::thread reader;
};

// What the program said: every line of its own begins "levorne:". In a coverage build a run
// under a file-size limit keeps its counters to itself (see RunGameInShell) and gcov says so
// on the standard error, which the limit may cut in the middle of a line.
std::string ProgramLines(const std::string& err) {
#ifdef LEVORNE_COVERAGE
    std::string own;
    for (std::size_t start = 0; start < err.size();) {
        const std::size_t end = std::min(err.find('\n', start), err.size() - 1);
        if (err.compare(start, 8, "levorne:") == 0) {
            own += err.substr(start, end + 1 - start);
        }
        start = end + 1;
    }
    return own;
#else
    return err;
#endif
}

// As a tone log's: the program ends at the first line it cannot write, with one line naming
// the file and why, and exit code 101.
TEST_F(OutputsTest, AScreenTextThatCannotBeWrittenWholeIsOneLineNamingItAndWhy) {
    {
        const RunResult run =
            RunGame(folder, ShotScript(folder + "/board.png"), {"--screen-text", "/dev/full"});
        EXPECT_EQ(run.exitCode, 101);
        EXPECT_EQ(run.err,
                  "levorne: cannot write the screen text /dev/full: No space left on device\n");
    }
    {
        // A disk that fills up within a line: a word of 250 letters makes lines of more than
        // 256 bytes, past the limit of a few blocks within a game.
        WriteGameData(folder, {std::string(250, 'A'), std::string(250, 'A')});
        const std::string log = folder + "/screen.txt";
        const RunResult run = RunGameInShell(folder, "wait 3000\n" + ClickOn("A") + "wait 5000\n",
                                             "--seed 7 --screen-text '" + log + "'",
                                             "trap '' XFSZ; ulimit -f 1;", "");
        EXPECT_EQ(run.exitCode, 101);
        EXPECT_EQ(ProgramLines(run.err),
                  "levorne: cannot write the screen text " + log + ": File too large\n");
        WriteGameData(folder, {"CHAT", "CHAT"});
    }
    {
        // A pipe whose reader goes after the first line; a shot into a FIFO holds the game
        // until the reader has gone.
        const std::string gate = folder + "/gate.png";
        mkfifo(gate.c_str(), 0600);
        FirstLineReader reader(folder + "/screen.fifo");
        reader.then = [&] { ReadText(gate); };
        const RunResult run = RunGame(folder, ShotScript(gate), {"--screen-text", reader.fifo});
        const int writer = open(gate.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            close(writer);
        }
        reader.Release();
        EXPECT_EQ(run.exitCode, 101);
        EXPECT_EQ(run.err,
                  "levorne: cannot write the screen text " + reader.fifo + ": Broken pipe\n");
    }
}

// Whether the disk is found full as the picture is closed (a small one, which the output's
// buffer holds whole) or while it is written (a lost game with the figure's pictures, larger).
TEST_F(OutputsTest, AShotOnAFullDiskNamesTheReason) {
    const std::string lostGame = "wait 3000\n" + ClickOn("BDEFGI") + "wait 1000\nshot /dev/full\n";
    for (const char* picture : {"tete.bmp", "corps.bmp", "bras1.bmp", "bras2.bmp", "jambe.bmp"}) {
        fs::copy_file(std::string(LEVORNE_DATA_DIR) + "/" + picture, folder + "/" + picture);
    }
    for (const std::string& script : {ShotScript("/dev/full"), lostGame}) {
        const RunResult run = RunGame(folder, script);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "levorne: cannot write /dev/full: No space left on device\n");
    }
}

// A file-size limit stands in for a disk that fills up halfway through the picture: the
// tone log, a few lines, stays under it.
TEST_F(OutputsTest, AShotThatCannotBeWrittenWholeLeavesNothingBehind) {
    const std::string shot = folder + "/board.png";
    for (const bool existed : {false, true}) {
        if (existed) {
            WriteFile(shot, "the shot before");
        }
        const RunResult run =
            RunGameInShell(folder, ShotScript(shot), "--seed 7", "trap '' XFSZ; ulimit -f 2;", "");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(ProgramLines(run.err), "levorne: cannot write " + shot + ": File too large\n");
        EXPECT_EQ(ReadText(shot), existed ? "the shot before" : "");
        const std::vector<std::string> expected =
            existed ? std::vector<std::string>{"board.png"} : std::vector<std::string>{};
        EXPECT_EQ(LeftBehind(), expected);
    }
    // Without the limit the same shot is written whole, over the one before.
    const RunResult run = RunGame(folder, ShotScript(shot));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadShot(shot).size(), 640u * 480u);
    EXPECT_EQ(LeftBehind(), std::vector<std::string>{"board.png"});
    // Readable as any new file is, though written under a name of its own first.
    EXPECT_EQ(fs::status(shot).permissions(), fs::status(folder + "/out.txt").permissions());
}

// A FIFO cannot be replaced by a finished file: the picture goes straight into it, and a
// link keeps naming the file it named.
TEST_F(OutputsTest, AShotIntoAFifoOrThroughALinkKeepsTheFifoAndTheLink) {
    const std::string fifo = folder + "/pipe.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = ReadText(fifo); });
    const std::string linked = folder + "/linked.png";
    WriteFile(linked, "the shot before");
    fs::create_symlink("linked.png", folder + "/latest.png");
    const RunResult run = RunGame(folder, "wait 3000\nshot " + fifo + "\nshot " + folder +
                                              "/latest.png\n" + ClickOn("\x1b") + "wait 2000\n");
    // A reader still waiting for a writer that never came is let go.
    const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) {
        close(writer);
    }
    reader.join();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fs::is_fifo(fifo));
    WriteFile(folder + "/received.png", received);
    EXPECT_EQ(ReadShot(folder + "/received.png").size(), 640u * 480u);
    EXPECT_TRUE(fs::is_symlink(folder + "/latest.png"));
    EXPECT_EQ(ReadShot(linked).size(), 640u * 480u);
}

// A shot named without a folder is written, whole and alone, in the folder the game was
// started in.
TEST_F(OutputsTest, AShotNamedWithoutAFolderGoesWhereTheGameStarted) {
    WriteFile(folder + "/script.txt", ShotScript("board.png"));
    const int exitCode = RunProgram(
        {LEVORNE_BINARY, "--headless", "--data", folder, "--script", folder + "/script.txt",
         "--tone-log", folder + "/tones.log"},
        {.out = folder + "/out.txt", .err = folder + "/err.txt", .folder = folder}, 120000);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(ReadText(folder + "/err.txt"), "");
    EXPECT_EQ(ReadShot(folder + "/board.png").size(), 640u * 480u);
    EXPECT_EQ(LeftBehind(), std::vector<std::string>{"board.png"});
}

} // namespace
