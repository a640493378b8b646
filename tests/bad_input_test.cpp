// Bad input through the program as a player runs it: each row makes one damaged, hostile or
// missing input, runs the game headless, and states the exit code, the one line said about it
// and what the screen shows on the title screen and on the playing screen.
#include "tests/bad_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Builds the script for rows that bring no run function of their own: a shot of the title, a shot
// of the board, then a step made by ClickOn and a last wait. Each step ends with a line break, the
// last one too, so a row can append further steps to the text, as the row with the unwritable shot
// does.
std::string StandardScript(const std::string& folder) {
    return "wait 2000\nshot " + folder + "/" + TitleShot + "\nwait 1000\nshot " + folder + "/" +
           BoardShot + "\n" + ClickOn("\x1b") + "wait 2000\n";
}

// Clears LISTE1.TXT to LISTE30.TXT in turn and hands each path to the given function. All thirty
// are treated alike so that the outcome does not depend on which list a game reads. Removing a
// file that is not there is no error, and a function that does nothing leaves the lists missing.
void ForEachList(const std::string& folder, const std::function<void(const std::string&)>& make) {
    for (int n = 1; n <= 30; ++n) {
        const std::string path = folder + "/LISTE" + std::to_string(n) + ".TXT";
        fs::remove(path);
        make(path);
    }
}

void ListsHold(const std::string& folder, const std::string& bytes) {
    ForEachList(folder, [&](const std::string& path) { WriteFile(path, bytes); });
}

void Replace(const std::string& folder, const std::string& name, const std::string& bytes) {
    WriteFile(folder + "/" + name, bytes);
}

// The remove has to come first: create_directory cannot make a folder where a file of that name
// stands. From ForEachList the path is already free and the remove does nothing.
void MakeFolder(const std::string& path) {
    fs::remove(path);
    fs::create_directory(path);
}

// Reads the picture from the game's data folder and not from the row's own, so each damaged copy
// starts from the same whole bytes.
std::string GamePicture() {
    return ReadText(LEVORNE_DATA_DIR "/tete.bmp");
}

// Returns the game's picture with one header field overwritten, low byte first as a BMP header
// stores it. Value 0x7FFFFFFF with length 4 becomes FF FF FF 7F; value 8 with length 2 becomes 08
// 00. The field must lie inside the picture, and length may be at most 4, the number of bytes in a
// 32-bit value.
std::string HeadWith(std::size_t offset, std::uint32_t value, std::size_t length) {
    std::string bytes = GamePicture();
    for (std::size_t i = 0; i < length; ++i) {
        bytes[offset + i] = static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// Returns 1024 bytes in which every value from 0 to 255 occurs four times. Since 7 is odd, c * 7
// runs through all 256 remainders, and i shifts the sequence by one each round. The first line
// break, value 10, comes at index 38 (38 * 7 = 266 = 256 + 10), so text read from it has a first
// line of 38 odd bytes.
std::string AllBytes() {
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        for (int c = 0; c < 256; ++c) {
            bytes.push_back(static_cast<char>(c * 7 + i));
        }
    }
    return bytes;
}

namespace {

// Each row gives a name, the function that damages the folder, extra arguments, the exit code,
// where the one line appears, a part of that line and the expected screen. The screen tells
// whether the title shot exists, whether the head and the loader's message are on it, and how many
// letter buttons carry a label. None of these rows sets its own run function, so the test starts
// them all through RunGame.
const std::vector<BadInput> SharedRows = {
    // Word lists: each game reads one; the title and the board come before the first game.
    {"MissingLists", [](const std::string& f) { ForEachList(f, [](const std::string&) {}); }, "", 2,
     Said::OnOut, "Runtime error 2: file not found: LISTE", EndsAfterTitle},
    {"ListsThatAreFolders", [](const std::string& f) { ForEachList(f, MakeFolder); }, "", 5,
     Said::OnOut, "Runtime error 5: file access denied: LISTE", EndsAfterTitle},
    {"EmptyLists", [](const std::string& f) { ListsHold(f, ""); }, "", 100, Said::OnOut,
     "Runtime error 100: disk read error: LISTE", EndsAfterTitle},
    {"ListsOf300Lines",
     [](const std::string& f) { ListsHold(f, Lines(std::vector<std::string>(300, "CHAT"))); }, "",
     0, Said::Nothing, "", WholeGame},
    {"LinesOf100000Characters",
     [](const std::string& f) {
         ListsHold(f, Lines({std::string(100000, 'C'), "CHAT"}));
     },
     "", 0, Said::Nothing, "", WholeGame},
    {"NulAndCtrlZInALine",
     [](const std::string& f) { ListsHold(f, std::string("CH\0T\r\nCHAT\x1aMOUTON\r\n", 20)); }, "",
     0, Said::Nothing, "", WholeGame},
    // ALPHA.TXT: read once, before the board is drawn.
    {"MissingAlpha", [](const std::string& f) { fs::remove(f + "/ALPHA.TXT"); }, "", 2, Said::OnOut,
     "Runtime error 2: file not found: ALPHA.TXT", EndsAfterTitle},
    {"EmptyAlpha",
     [](const std::string& f) { Replace(f, "ALPHA.TXT", ""); },
     "",
     0,
     Said::Nothing,
     "",
     {true, true, false, 0}},
    {"AlphaOf10Lines",
     [](const std::string& f) { Replace(f, "ALPHA.TXT", "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\n"); },
     "",
     0,
     Said::Nothing,
     "",
     {true, true, false, 10}},
    {"AlphaOf40Lines",
     [](const std::string& f) {
         Replace(f, "ALPHA.TXT", Lines(std::vector<std::string>(40, "Q")));
     },
     "", 0, Said::Nothing, "", WholeGame},
    {"BinaryAlpha",
     [](const std::string& f) { Replace(f, "ALPHA.TXT", AllBytes()); },
     "",
     0,
     Said::Nothing,
     "",
     {true, true, false, AnyLabels}},
    {"AlphaAFolder", [](const std::string& f) { MakeFolder(f + "/ALPHA.TXT"); }, "", 5, Said::OnOut,
     "Runtime error 5: file access denied: ALPHA.TXT", EndsAfterTitle},
    // The head, shown on the title screen: skipped in silence, refused with a message drawn,
    // or drawn as far as it goes with one line on standard error; the game goes on.
    {"ZeroBytePicture", [](const std::string& f) { Replace(f, "tete.bmp", ""); }, "", 0,
     Said::OnErr, "tete.bmp: the picture ends early or cannot be read; nothing drawn",
     TitleWithoutPicture},
    {"TruncatedPicture",
     [](const std::string& f) { Replace(f, "tete.bmp", GamePicture().substr(0, 2000)); }, "", 0,
     Said::OnErr,
     "tete.bmp: the picture ends early or cannot be read; drawn up to its last full row",
     WholeGame},
    {"HeaderOnlyPicture",
     [](const std::string& f) { Replace(f, "tete.bmp", GamePicture().substr(0, 54)); }, "", 0,
     Said::OnErr, "tete.bmp: the picture ends early or cannot be read; nothing drawn",
     TitleWithoutPicture},
    {"WidthOf2To31Minus1",
     [](const std::string& f) { Replace(f, "tete.bmp", HeadWith(18, 0x7FFFFFFF)); }, "", 0,
     Said::Nothing, "", TitleWithMessage},
    {"WidthOfMinus2To31",
     [](const std::string& f) { Replace(f, "tete.bmp", HeadWith(18, 0x80000000)); }, "", 0,
     Said::Nothing, "", TitleWithMessage},
    // The top row is held in 16 bits: both heights wrap to a top row below the anchor.
    {"HeightOf2To31Minus1",
     [](const std::string& f) { Replace(f, "tete.bmp", HeadWith(22, 0x7FFFFFFF)); }, "", 0,
     Said::Nothing, "", TitleWithoutPicture},
    {"HeightOfMinus2To31",
     [](const std::string& f) { Replace(f, "tete.bmp", HeadWith(22, 0x80000000)); }, "", 0,
     Said::Nothing, "", TitleWithoutPicture},
    {"EightBitsPerPixel", [](const std::string& f) { Replace(f, "tete.bmp", HeadWith(28, 8, 2)); },
     "", 0, Said::Nothing, "", WholeGame},
    {"CompressedPicture", [](const std::string& f) { Replace(f, "tete.bmp", HeadWith(30, 2)); }, "",
     0, Said::Nothing, "", TitleWithMessage},
    {"PictureAFolder", [](const std::string& f) { MakeFolder(f + "/tete.bmp"); }, "", 0,
     Said::Nothing, "", TitleWithoutPicture},
    // The data folder.
    {"MissingDataFolder",
     [](const std::string&) {},
     "--data /nonexistent/levorne",
     3,
     Said::OnOut,
     "Runtime error 3: path not found: ALPHA.TXT",
     {true, false, false, NoBoardShot}},
    {"DataNamingAFile",
     [](const std::string&) {},
     "--data " LEVORNE_DATA_DIR "/ALPHA.TXT",
     3,
     Said::OnOut,
     "Runtime error 3: path not found: ALPHA.TXT",
     {true, false, false, NoBoardShot}},
    // The script: read whole and checked before anything runs.
    {"ScriptAFolder", [](const std::string& f) { MakeFolder(f + "/folder"); },
     "--script FOLDER/folder", 2, Said::OnErr, "cannot read the script", NoScreen},
    {"BinaryScript", [](const std::string& f) { Replace(f, "binary", AllBytes()); },
     "--script FOLDER/binary", 2, Said::OnErr, "binary line 1: unknown step", NoScreen},
    {"ScriptOfTooManySteps",
     [](const std::string& f) {
         std::string steps;
         // Counting from 0 to 100000 inclusive gives 100001 steps, one over the limit, and the
         // expected message names that last line.
         for (int i = 0; i <= 100000; ++i) {
             steps += "wait 0\n";
         }
         Replace(f, "long", steps);
     },
     "--script FOLDER/long", 2, Said::OnErr, "long line 100001: more than 100000 steps", NoScreen},
    // Bytes from 0x80 up are escaped as control characters are: 0x9B is an escape to
    // some terminals.
    {"ScriptStepOfHighBytes",
     [](const std::string& f) { Replace(f, "high", "wait 10\nh\xC3\xA9\x9B[2J\n"); },
     "--script FOLDER/high", 2, Said::OnErr, "high line 2: unknown step \"h\\xC3\\xA9\\x9B[2J\"\n",
     NoScreen},
    {"ScriptKeyThatIsNoKey", [](const std::string& f) { Replace(f, "keys", "wait 10\nkey [\n"); },
     "--script FOLDER/keys", 2, Said::OnErr,
     "keys line 2: key needs a letter, Escape, F11, Alt+Enter or Ctrl+Q", NoScreen},
    {"MalformedScriptLine",
     [](const std::string& f) { Replace(f, "bad", "wait 10\nclick 700 5\n"); },
     "--script FOLDER/bad", 2, Said::OnErr, "bad line 2: click needs X 0-639 and Y 0-479",
     NoScreen},
    // What the program writes.
    {"UnwritableShot",
     [](const std::string& f) {
         // The failing shot is added after the standard steps, so both ordinary shots come before
         // it and the screens can still be checked. Exit code 0 states that a shot that cannot be
         // written is reported without failing the run; the expected text stops before the reason,
         // which can differ between systems.
         Replace(f, "shots", StandardScript(f) + "shot /nonexistent/levorne/x.png\n");
     },
     "--script FOLDER/shots", 0, Said::OnErr,
     "levorne: cannot write /nonexistent/levorne/x.png: ", WholeGame},
    {"ToneLogInAMissingFolder", [](const std::string&) {}, "--tone-log /nonexistent/levorne/t.log",
     2, Said::OnErr, "cannot write the tone log /nonexistent/levorne/t.log", NoScreen},
    {"ScreenTextInAMissingFolder", [](const std::string&) {},
     "--screen-text /nonexistent/levorne/s.txt", 2, Said::OnErr,
     "cannot write the screen text /nonexistent/levorne/s.txt", NoScreen},
    // The command line.
    {"UnknownOption", [](const std::string&) {}, "--bogus", 2, Said::OnErr,
     "levorne: unknown option --bogus; usage: levorne", NoScreen},
    {"OptionWithALineBreak", [](const std::string&) {}, "--bo\ngus", 2, Said::OnErr,
     "levorne: unknown option --bo\\x0Agus; usage: levorne", NoScreen},
    {"MissingValue", [](const std::string&) {}, "--seed", 2, Said::OnErr,
     "levorne: --seed needs a value; usage: levorne", NoScreen},
    {"MissingValueOfData", [](const std::string&) {}, "--data", 2, Said::OnErr,
     "levorne: --data needs a value; usage: levorne", NoScreen},
    {"MissingValueOfScale", [](const std::string&) {}, "--scale", 2, Said::OnErr,
     "levorne: --scale needs a value; usage: levorne", NoScreen},
    {"MissingValueOfScript", [](const std::string&) {}, "--script", 2, Said::OnErr,
     "levorne: --script needs a value; usage: levorne", NoScreen},
    {"MissingValueOfToneLog", [](const std::string&) {}, "--tone-log", 2, Said::OnErr,
     "levorne: --tone-log needs a value; usage: levorne", NoScreen},
    {"MissingValueOfScreenText", [](const std::string&) {}, "--screen-text", 2, Said::OnErr,
     "levorne: --screen-text needs a value; usage: levorne", NoScreen},
    {"SeedNotANumber", [](const std::string&) {}, "--seed x", 2, Said::OnErr,
     "--seed takes a number from 0 to 4294967295; usage", NoScreen},
    {"SeedTooLarge", [](const std::string&) {}, "--seed 4294967296", 2, Said::OnErr,
     "--seed takes a number from 0 to 4294967295; usage", NoScreen},
    {"ScaleZero", [](const std::string&) {}, "--scale 0", 2, Said::OnErr,
     "--scale takes a number from 1 to 16; usage", NoScreen},
    {"ScaleTooLarge", [](const std::string&) {}, "--scale 17", 2, Said::OnErr,
     "--scale takes a number from 1 to 16; usage", NoScreen},
};

// Cells of the 26 letter buttons whose label area holds ink of the labels' red.
int LabelledCells(const std::vector<std::uint8_t>& screen) {
    int labelled = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const auto [cx, cy] = CellCentre(letter);
        bool ink = false;
        // A square of 23 x 23 pixels around the centre is searched. The shot is one byte a pixel,
        // row after row, 640 to a row.
        for (int y = cy - 11; y <= cy + 11; ++y) {
            for (int x = cx - 11; x <= cx + 11; ++x) {
                ink = ink || screen[y * 640 + x] == 4;
            }
        }
        labelled += ink;
    }
    return labelled;
}

// The head on the title screen: 152 x 67 from its bottom left pixel at (190, 290).
bool HeadDrawn(const std::vector<std::uint8_t>& screen) {
    // Rows 224 to 290 are the 67 of the picture and columns 190 to 341 its 152. One pixel that is
    // not colour 0 is enough, so a picture cut short still counts as drawn: the one kept to 2000
    // bytes has (2000 - 118) / 76, that is 24 full rows from the bottom.
    for (int y = 224; y <= 290; ++y) {
        for (int x = 190; x < 342; ++x) {
            if (screen[y * 640 + x] != 0) {
                return true;
            }
        }
    }
    return false;
}

// The loader's message, in the default 8 x 8 style at the top left of the title screen.
bool MessageDrawn(const std::vector<std::uint8_t>& screen) {
    // These 8 rows and 64 columns hold the first eight characters of a message, which is enough to
    // tell one from an empty corner.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (screen[y * 640 + x] != 0) {
                return true;
            }
        }
    }
    return false;
}

// The row's arguments, one a word, with FOLDER standing for the row's folder.
std::vector<std::string> Arguments(const std::string& words, const std::string& folder) {
    std::vector<std::string> arguments;
    // Each pass takes one word up to the next space. Other characters do not split, so the option
    // with a line break in it stays one argument, and an empty text gives no arguments at all.
    for (std::size_t start = 0; start < words.size();) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        std::string word = words.substr(start, end - start);
        // Each replacement is followed by a new search from the front of the word, until no FOLDER
        // is left; FOLDER/bad becomes the folder's path followed by /bad.
        for (std::size_t at; (at = word.find("FOLDER")) != std::string::npos;) {
            word.replace(at, 6, folder);
        }
        arguments.push_back(word);
        start = end + 1;
    }
    return arguments;
}

// Gives every row a folder of its own, so damage done by one row cannot reach another, and removes
// it even when an assertion has ended the test early.
class BadInputTest : public testing::TestWithParam<BadInput> {
  protected:
    void SetUp() override { folder = MakeTempFolder(); }
    void TearDown() override { RemoveFolder(folder); }

    std::string folder;
};

TEST_P(BadInputTest, EndsAsDesignedWithOneLineAndTheScreenItShows) {
    const BadInput& row = GetParam();
    WriteGameData(folder, {"CHAT", "CHAT"});
    fs::copy_file(LEVORNE_DATA_DIR "/tete.bmp", folder + "/tete.bmp");
    // The damage comes after the full set is in place, so whatever the row does not touch is as
    // the game needs it.
    row.make(folder);
    const RunResult run =
        row.run ? row.run(folder)
                : RunGame(folder, StandardScript(folder), Arguments(row.arguments, folder));

    EXPECT_EQ(run.exitCode, row.exitCode) << run.out << run.err;
    const std::string& said = row.said == Said::OnOut ? run.out : run.err;
    const std::string& quiet = row.said == Said::OnOut ? run.err : run.out;
    if (row.said == Said::Nothing) {
        EXPECT_EQ(run.out + run.err, "");
    } else {
        // One line break in the whole stream means one line, whatever its length. The message may
        // be a part of it, as the list's number after LISTE is not fixed.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(row.message), std::string::npos) << said;
        if (row.said == Said::OnOut) {
            // The report of a fatal file error starts its line.
            EXPECT_EQ(said.rfind(row.message, 0), 0u) << said;
        }
        EXPECT_EQ(quiet, "");
    }

    const bool titleShot = fs::exists(folder + "/" + TitleShot);
    ASSERT_EQ(titleShot, row.screen.title);
    if (titleShot) {
        const std::vector<std::uint8_t> title = ReadShot(folder + "/" + TitleShot);
        EXPECT_EQ(HeadDrawn(title), row.screen.titlePicture);
        EXPECT_EQ(MessageDrawn(title), row.screen.titleMessage);
    }
    const bool boardShot = fs::exists(folder + "/" + BoardShot);
    // The label count doubles as the sign for a missing board shot: NoBoardShot means the file
    // must not exist, any other value means it must.
    ASSERT_EQ(boardShot, row.screen.labels != NoBoardShot);
    if (boardShot) {
        const std::vector<std::uint8_t> board = ReadShot(folder + "/" + BoardShot);
        // The A button's white top edge and grey face, whatever its label.
        EXPECT_EQ(board[240 * 640 + 251], 15);
        EXPECT_EQ(board[265 * 640 + 254], 7);
        // A negative value leaves the count open. Zero is a real expectation, as for the empty
        // ALPHA.TXT, where the buttons are drawn without labels.
        if (row.screen.labels >= 0) {
            EXPECT_EQ(LabelledCells(board), row.screen.labels);
        }
    }
}

std::string RowName(const testing::TestParamInfo<BadInput>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadInputTest, testing::ValuesIn(SharedRows), RowName);
// The system's own rows.
INSTANTIATE_TEST_SUITE_P(SystemInputs, BadInputTest, testing::ValuesIn(SystemRows), RowName);

} // namespace
