// The window's two titles as the X server holds them for the window manager: the old WM_NAME,
// which is Latin-1 unless its type says otherwise, and _NET_WM_NAME in UTF-8. With the
// theme of THEMES.TXT, whatever its bytes, both say the same, and no control character
// reaches either.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/window_fixture.h"

namespace {

using namespace std::chrono_literals;

struct TitleCase {
    const char* name;
    std::string theme; // the bytes of each line of THEMES.TXT
    std::string title; // both titles, in UTF-8
    // WM_NAME's bytes in Latin-1, when every character has one; empty when it needs
    // COMPOUND_TEXT.
    std::string latin1;
};

const TitleCase Cases[] = {
    {"Latin1", "P\xC3\xA2tisseries", "Le Vorne - P\xC3\xA2tisseries", "Le Vorne - P\xE2tisseries"},
    {"BeyondLatin1", "\xC5\x92ufs \xC3\xA0 2 \xE2\x82\xAC",
     "Le Vorne - \xC5\x92ufs \xC3\xA0 2 \xE2\x82\xAC", ""},
    // A lone Latin-1 byte, a lead byte before a letter, and a sequence cut short by the end.
    {"NotUtf8", "Caf\xE9 cr\xC3me \xE2\x82", "Le Vorne - Caf? cr?me ?", "Le Vorne - Caf? cr?me ?"},
    // ESC, BEL, TAB, DEL and the C1 control U+0085.
    {"ControlCharacters", "Fruits\x1B[31m\x07\tet l\xC3\xA9gumes\x7F\xC2\x85",
     "Le Vorne - Fruits[31met l\xC3\xA9gumes", "Le Vorne - Fruits[31met l\xE9gumes"},
};

class WindowTitleTest : public WindowFixture {};

TEST_F(WindowTitleTest, TheOldTitleAndTheNewSayTheSameWithoutControlCharacters) {
    // All at once, each on a data folder of its own whose thirty themes are the case's.
    struct Run {
        const TitleCase& theCase;
        std::string folder;
        ChildProcess game;
        Window window = 0;
    };
    std::vector<Run> runs;
    for (const TitleCase& theCase : Cases) {
        Run run{theCase, MakeTempFolder(), {}, 0};
        WriteGameData(run.folder, {"CHAT", "CHAT"});
        std::string themes;
        for (int list = 1; list <= 30; ++list) {
            themes += theCase.theme + "\r\n";
        }
        WriteFile(run.folder + "/THEMES.TXT", themes);
        run.game = StartChild({LEVORNE_BINARY, "--data", run.folder, "--scale", "1", "--mute"},
                              {"DISPLAY=" + Server.display}, run.folder + "/output.txt");
        runs.push_back(run);
    }
    for (Run& run : runs) {
        SCOPED_TRACE(run.theCase.name);
        run.window = FindProcessWindow(Connection, run.game.pid, 10s);
        EXPECT_NE(run.window, 0u) << "no window within 10 s";
    }
    for (Run& run : runs) {
        SCOPED_TRACE(run.theCase.name);
        if (run.window == 0) {
            continue;
        }
        // The theme comes with the first game, after the title screen.
        const auto until = std::chrono::steady_clock::now() + 15s;
        TextProperty modern = ReadTextProperty(Connection, run.window, "_NET_WM_NAME");
        while (modern.utf8 == "Le Vorne" && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(10ms);
            modern = ReadTextProperty(Connection, run.window, "_NET_WM_NAME");
        }
        // SDL sets WM_NAME with the new title, and the game sets it again right after: a
        // loaded machine may be read between the two.
        TextProperty old = ReadTextProperty(Connection, run.window, "WM_NAME");
        while (old.utf8 != run.theCase.title && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(10ms);
            old = ReadTextProperty(Connection, run.window, "WM_NAME");
        }
        EXPECT_EQ(modern.type, "UTF8_STRING");
        EXPECT_EQ(modern.bytes, run.theCase.title);
        EXPECT_EQ(old.utf8, run.theCase.title) << "WM_NAME of type " << old.type;
        if (!run.theCase.latin1.empty()) {
            EXPECT_EQ(old.type, "STRING");
            EXPECT_EQ(old.bytes, run.theCase.latin1);
        } else {
            EXPECT_EQ(old.type, "COMPOUND_TEXT");
        }
    }
    for (Run& run : runs) {
        StopChild(run.game);
        RemoveFolder(run.folder);
    }
}

} // namespace
