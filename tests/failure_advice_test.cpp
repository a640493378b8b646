// What a player reads in the Windows program's box when a data file fails: the line, the
// folders searched, and the advice for its error, in French.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/data_folder.h"
#include "platform/files/failure_advice.h"

namespace {

struct AdviceCase {
    const char* why;
    std::string line;
    std::vector<std::string> searched;
    // Parts of the text, in this order; the text starts with the line.
    std::vector<std::string> parts;
};

const std::string OneFolder = "Dossier des donn\xC3\xA9"
                              "es du jeu :\n    C:\\Jeux\\levorne\\data\n\n";

const AdviceCase Cases[] = {
    {"a file not found: put the data back",
     "Runtime error 2: file not found: ALPHA.TXT",
     {"C:\\Jeux\\levorne\\data"},
     {OneFolder, "remettez le dossier data"}},
    {"a path not found: the same",
     "Runtime error 3: path not found: LISTE7.TXT",
     {"C:\\Jeux\\levorne\\data"},
     {OneFolder, "remettez le dossier data", "Avec --data"}},
    {"access denied: Windows refuses the read",
     "Runtime error 5: file access denied: THEMES.TXT",
     {"C:\\Jeux\\levorne\\data"},
     {OneFolder, "Windows en refuse la lecture"}},
    {"too many open files: close other programs",
     "Runtime error 4: too many open files: ALPHA.TXT",
     {"C:\\Jeux\\levorne\\data"},
     {OneFolder, "fermez d'autres programmes"}},
    {"a read error: the file is empty or unreadable",
     "Runtime error 100: disk read error: LISTE1.TXT",
     {"C:\\Jeux\\levorne\\data"},
     {OneFolder, "vide ou illisible"}},
    {"several folders, in the order searched",
     "Runtime error 2: file not found: ALPHA.TXT",
     {"C:\\Users\\moi\\Bureau", "C:\\Jeux\\levorne\\data"},
     {"dans ces dossiers, dans cet ordre :\n    C:\\Users\\moi\\Bureau\n    "
      "C:\\Jeux\\levorne\\data\n\n",
      "remettez le dossier data"}},
    {"no folder known: the advice alone",
     "Runtime error 2: file not found: ALPHA.TXT",
     {},
     {"\n\nQue faire : remettez le dossier data"}},
};

TEST(FailureAdviceTest, TheLineThenTheFoldersSearchedThenTheAdviceForItsError) {
    for (const AdviceCase& c : Cases) {
        SCOPED_TRACE(c.why);
        const std::string text = FailureWithAdvice(c.line, c.searched);
        EXPECT_EQ(text.rfind(c.line + "\n\n", 0), 0u) << text;
        std::size_t at = c.line.size();
        for (const std::string& part : c.parts) {
            const std::size_t found = text.find(part, at);
            ASSERT_NE(found, std::string::npos) << "no \"" << part << "\" after " << at << " in\n"
                                                << text;
            at = found + part.size();
        }
        EXPECT_EQ(text.find("Dossier"),
                  c.searched.size() == 1 ? c.line.size() + 2 : std::string::npos);
    }
}

// The box names the folders the game really looked in: the one given with --data alone, or
// else the current folder first and the places of an install after it, each as the system
// shows it (Windows: the full path).
TEST(FailureAdviceTest, TheFoldersNamedAreThoseTheDataWasLookedFor) {
    const std::string line = "Runtime error 2: file not found: ALPHA.TXT";
    const std::string given = "/nowhere/levorne data";
    FindDataFolder(given, nullptr);
    const std::string alone = FailureWithDataAdvice(line);
    EXPECT_EQ(alone.rfind(line +
                              "\n\nDossier des donn\xC3\xA9"
                              "es du jeu :\n    " +
                              FolderAsShown(given) + "\n\n",
                          0),
              0u)
        << alone;
    FindDataFolder("", nullptr);
    const std::string text = FailureWithDataAdvice(line);
    EXPECT_NE(
        text.find("dans ces dossiers, dans cet ordre :\n    " + FolderAsShown(".") + "\n    "),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("remettez le dossier data"), std::string::npos) << text;
}

TEST(FailureAdviceTest, AnyOtherLineIsShownAsItIs) {
    for (const std::string line :
         {"cannot open the graphics screen: no display", "levorne: no sound: no device", ""}) {
        EXPECT_EQ(FailureWithAdvice(line, {"C:\\Jeux\\levorne\\data"}), line);
    }
}

} // namespace
