// The installed game as a packager lays it out and a player starts it: the install's folders,
// an install moved to another prefix, and the checks of the desktop's own tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/scripted_run.h"

namespace {

namespace fs = std::filesystem;

// Runs a shell command; its exit code, -1 when a signal ended it, TimedOut when it hung.
int RunInShell(const std::string& command) {
    return RunShell(command, {}, 120000);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One install per test program, made at the first prefix and then moved to another folder.
class InstallTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        Root = MakeTempFolder();
        const std::string first = Root + "/first";
        InstallStatus =
            RunInShell(std::string("'") + CMAKE_COMMAND + "' --install '" + LEVORNE_BUILD_DIR +
                       "' --prefix '" + first + "' >'" + Root + "/install.log' 2>&1");
        fs::create_directories(Root + "/elsewhere");
        fs::create_directories(Root + "/third");
        if (InstallStatus == 0) {
            fs::rename(first, Moved());
        }
    }
    static void TearDownTestSuite() { RemoveFolder(Root); }
    void SetUp() override { ASSERT_EQ(InstallStatus, 0) << ReadText(Root + "/install.log"); }

    static std::string Moved() { return Root + "/elsewhere/moved"; }
    static std::string Third() { return Root + "/third"; }
    static std::string Program() { return Moved() + "/" LEVORNE_INSTALL_BIN_DIR "/levorne"; }

    // Runs the program headless from the third folder, with no --data.
    static RunResult PlayFromThirdFolder(const std::string& program, const std::string& script) {
        WriteFile(Third() + "/script.txt", script);
        RunResult result;
        result.exitCode =
            RunInShell("cd '" + Third() + "' && '" + program +
                       "' --headless --seed 11 --script script.txt --tone-log tones.log "
                       ">out.txt 2>err.txt </dev/null");
        result.out = ReadText(Third() + "/out.txt");
        result.err = ReadText(Third() + "/err.txt");
        std::istringstream log(ReadText(Third() + "/tones.log"));
        ToneChange change{};
        while (log >> change.ms >> change.hz) {
            result.tones.push_back(change);
        }
        return result;
    }

    static std::string Root;
    static int InstallStatus;
};
std::string InstallTest::Root;
int InstallTest::InstallStatus = -1;

int CountColour(const std::vector<std::uint8_t>& screen, std::uint8_t colour) {
    int count = 0;
    for (const std::uint8_t pixel : screen) {
        count += pixel == colour;
    }
    return count;
}

TEST_F(InstallTest, LaysOutTheProgramItsDataAndTheDesktopsFiles) {
    const char* const expected[] = {
        LEVORNE_INSTALL_BIN_DIR "/levorne",
        LEVORNE_INSTALL_DATA_DIR "/ALPHA.TXT",
        LEVORNE_INSTALL_DATA_DIR "/LISTE1.TXT",
        LEVORNE_INSTALL_DATA_DIR "/LISTE30.TXT",
        LEVORNE_INSTALL_DATA_DIR "/tete.bmp",
        LEVORNE_INSTALL_DATA_DIR "/jambe.bmp",
        "share/applications/levorne.desktop",
        "share/metainfo/levorne.game.levorne.metainfo.xml",
        "share/man/man6/levorne.6.gz",
        "share/doc/levorne/copyright",
        "share/doc/levorne/README.md",
        "share/doc/levorne/changelog.gz",
        "share/icons/hicolor/16x16/apps/levorne.png",
        "share/icons/hicolor/22x22/apps/levorne.png",
        "share/icons/hicolor/24x24/apps/levorne.png",
        "share/icons/hicolor/32x32/apps/levorne.png",
        "share/icons/hicolor/48x48/apps/levorne.png",
        "share/icons/hicolor/64x64/apps/levorne.png",
        "share/icons/hicolor/128x128/apps/levorne.png",
        "share/icons/hicolor/256x256/apps/levorne.png",
    };
    for (const char* path : expected) {
        EXPECT_TRUE(fs::is_regular_file(Moved() + "/" + path)) << path;
    }
}

TEST_F(InstallTest, TheMovedProgramPlaysOnItsOwnDataFromAnotherFolder) {
    // A shot of the title screen shows the head; then a game is played to its first pick.
    const RunResult run =
        PlayFromThirdFolder(Program(), "wait 1000\nshot title.png\nwait 2000\n" + ClickOn("E") +
                                           "shot game.png\nclose\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Runtime error"), std::string::npos) << run.out;
    EXPECT_EQ(CountCue(run.tones, TitleTones), 1);
    EXPECT_EQ(CountCue(AfterTitle(run.tones), ClickTones), 1);
    // The head's skin is light red (12); the board's buttons are light grey (7).
    EXPECT_GT(CountColour(ReadShot(Third() + "/title.png"), 12), 1000);
    EXPECT_GT(CountColour(ReadShot(Third() + "/game.png"), 7), 1000);
}

TEST_F(InstallTest, AProgramWithoutDataBesideItReportsTheBoardFileOfTheCurrentFolder) {
    if (fs::exists(fs::path(LEVORNE_INSTALLED_DATA_DIR) / "ALPHA.TXT")) {
        GTEST_SKIP() << "the data is installed at " << LEVORNE_INSTALLED_DATA_DIR;
    }
    // A program copied alone to another prefix finds no data beside it.
    fs::create_directories(Root + "/bare/" LEVORNE_INSTALL_BIN_DIR);
    const std::string bare = Root + "/bare/" LEVORNE_INSTALL_BIN_DIR "/levorne";
    fs::copy_file(Program(), bare);
    const RunResult run = PlayFromThirdFolder(bare, "wait 3000\nclose\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "Runtime error 2: file not found: ALPHA.TXT\n");
}

// The words of a text, one a line, with each paragraph break as a line "|": Debian's
// copyright writes a licence indented by one space, with " ." for a blank line, and wraps it
// at its own width. One word a line lets a failure show the words that differ.
std::string LicenceWords(const std::string& text) {
    std::string words;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line == " .") {
            words += "|\n";
            continue;
        }
        std::istringstream inLine(line);
        std::string word;
        while (inLine >> word) {
            words += word + "\n";
        }
    }
    return words;
}

// The licence asks for its notice in every copy: the package's copyright file must hold
// LICENSE's permission notice word for word.
TEST_F(InstallTest, TheCopyrightFileHoldsTheMitNoticeOfLicense) {
    const std::string licence = ReadText(LEVORNE_SOURCE_DIR "/LICENSE");
    const auto permission = licence.find("Permission is hereby granted");
    ASSERT_NE(permission, std::string::npos);
    EXPECT_NE(licence.find("Copyright (c) 2026 The Le Vorne developers\n"), std::string::npos);

    const std::string copyright = ReadText(Moved() + "/share/doc/levorne/copyright");
    // The stand-alone paragraph: "License: MIT" and the text on the lines after it.
    const std::string heading = "\nLicense: MIT\n ";
    const auto start = copyright.find(heading);
    ASSERT_NE(start, std::string::npos) << copyright;
    std::string text;
    std::istringstream lines(copyright.substr(start + heading.size() - 1));
    std::string line;
    while (std::getline(lines, line) && !line.empty() && line[0] == ' ') {
        text += line + "\n";
    }
    EXPECT_EQ(LicenceWords(text), LicenceWords(licence.substr(permission)));
    EXPECT_NE(copyright.find("Copyright: 2026 The Le Vorne developers\nLicense: MIT\n"),
              std::string::npos);
}

struct ToolCheck {
    const char* name;
    const char* command; // %s is the moved install's folder
};

class InstalledFileCheckTest : public InstallTest, public testing::WithParamInterface<ToolCheck> {};

// Each tool must say nothing at all: a warning fails the check as an error does.
TEST_P(InstalledFileCheckTest, PassesTheDesktopsOwnTool) {
    std::string command = GetParam().command;
    command.replace(command.find("%s"), 2, Moved());
    const std::string output = Third() + "/" + GetParam().name + ".txt";
    const int status = RunInShell("(" + command + ") >'" + output + "' 2>&1");
    const std::string said = ReadText(output);
    EXPECT_EQ(status, 0) << said << "(scripts/setup-debian.sh installs the tool)";
    if (std::string(GetParam().name) != "appstreamcli") {
        EXPECT_EQ(said, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, InstalledFileCheckTest,
    testing::Values(
        ToolCheck{"desktop_file_validate",
                  "desktop-file-validate '%s/share/applications/levorne.desktop'"},
        // It prints a summary when it passes; its exit code tells warnings from infos.
        ToolCheck{"appstreamcli", "appstreamcli validate --no-net "
                                  "'%s/share/metainfo/levorne.game.levorne.metainfo.xml'"},
        ToolCheck{"man", "MANWIDTH=80 man --warnings -l '%s/share/man/man6/levorne.6.gz' "
                         "2>&1 >/dev/null"},
        ToolCheck{"dpkg_parsechangelog", "gzip -dc '%s/share/doc/levorne/changelog.gz' | "
                                         "dpkg-parsechangelog -l - --all 2>&1 >/dev/null"}),
    [](const testing::TestParamInfo<ToolCheck>& info) { return std::string(info.param.name); });

// Every option the program takes is told in the manual and in the README.
TEST_F(InstallTest, TheManualAndTheReadmeTellEveryOption) {
    const std::string help = Third() + "/help.txt";
    ASSERT_EQ(RunInShell("'" + Program() + "' --help >'" + help + "'"), 0);
    const std::string manual = Third() + "/manual.txt";
    ASSERT_EQ(RunInShell("MANWIDTH=200 man -l '" + Moved() + "/share/man/man6/levorne.6.gz' >'" +
                         manual + "' 2>/dev/null"),
              0);
    const std::string manualText = ReadText(manual);
    const std::string readme = ReadText(Moved() + "/share/doc/levorne/README.md");
    std::istringstream usage(ReadText(help).substr(0, ReadText(help).find('\n')));
    std::string word;
    int options = 0;
    while (usage >> word) {
        const auto start = word.find("--");
        if (start == std::string::npos) {
            continue;
        }
        const std::string option = word.substr(start, word.find_first_of(" ]", start) - start);
        ++options;
        EXPECT_NE(manualText.find(option), std::string::npos) << option << " not in the manual";
        EXPECT_NE(readme.find("`" + option), std::string::npos) << option << " not in README.md";
    }
    EXPECT_GE(options, 10);
}

} // namespace
