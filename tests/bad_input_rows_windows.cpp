// The rows of the bad-input table that Windows has of its own: read-only files, which are
// read as any other, and a data folder deeper than the old 260-character limit of paths. (Wine
// run as root, as in CI, keeps a read-only file as permission bits that root passes over, as
// Linux does: there the read-only rows show that nothing breaks, not that the open asks for
// reading only.)
#include "tests/bad_input.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

void MakeReadOnly(const std::string& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// Past MAX_PATH: 12 folders of 30 characters below the row's folder.
std::string DeepFolder(const std::string& folder) {
    std::string deep = folder;
    for (int level = 0; level < 12; ++level) {
        deep += "/dossier-des-mots-de-niveau-" + std::to_string(10 + level);
    }
    return deep;
}

} // namespace

const std::vector<BadInput> SystemRows = {
    {"ReadOnlyPicture", [](const std::string& f) { MakeReadOnly(f + "/tete.bmp"); }, "", 0,
     Said::Nothing, "", WholeGame},
    {"ReadOnlyListsAndBoard",
     [](const std::string& f) {
         ForEachList(f, [](const std::string& path) {
             WriteFile(path, "CHAT\r\nCHAT\r\n");
             MakeReadOnly(path);
         });
         MakeReadOnly(f + "/ALPHA.TXT");
     },
     "", 0, Said::Nothing, "", WholeGame},
    {"DataFolderPastMaxPath",
     [](const std::string& f) {
         const std::string deep = DeepFolder(f);
         fs::create_directories(deep);
         WriteGameData(deep, {"CHAT", "CHAT"});
         fs::copy_file(f + "/tete.bmp", deep + "/tete.bmp");
         ForEachList(f, [](const std::string&) {});
     },
     "--data " + DeepFolder("FOLDER"), 0, Said::Nothing, "", WholeGame},
    {"MissingListsPastMaxPath",
     [](const std::string& f) {
         const std::string deep = DeepFolder(f);
         fs::create_directories(deep);
         WriteGameData(deep, {"CHAT", "CHAT"});
         fs::copy_file(f + "/tete.bmp", deep + "/tete.bmp");
         ForEachList(deep, [](const std::string&) {});
     },
     "--data " + DeepFolder("FOLDER"), 2, Said::OnOut, "Runtime error 2: file not found: LISTE",
     EndsAfterTitle},
};
