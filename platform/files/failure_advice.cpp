/*
 * Builds the text a player reads after a failure: the line itself, the folders searched, then
 * advice in French. FailureWithDataAdvice turns the searched folders into their displayed form and
 * passes them to FailureWithAdvice, which gets the error number by parsing the line. The prefix
 * tested here must therefore stay the same as the one FatalFileError prints.
 */
#include "platform/files/failure_advice.h"

#include <cstdlib>

#include "platform/files/data_folder.h"
#include "platform/files/file_errors.h"

namespace {

const char* AdviceFor(int code) {
    switch (code) {
    case FileNotFound:
    case PathNotFound:
        return "Que faire : remettez le dossier data (LISTE1.TXT à LISTE30.TXT, THEMES.TXT, "
               "ALPHA.TXT et les images du pendu) à côté de levorne.exe, en décompressant de "
               "nouveau tout le zip ou en réinstallant le jeu. Avec --data, vérifiez le "
               "dossier donné.";
    case FileAccessDenied:
        return "Que faire : le fichier est là, mais Windows en refuse la lecture. Fermez le "
               "programme qui l'a ouvert, ou vérifiez ses droits (clic droit, Propriétés, "
               "Sécurité). Un dossier ou un périphérique portant ce nom ne convient pas.";
    case TooManyOpenFiles:
        return "Que faire : fermez d'autres programmes, puis relancez le jeu.";
    // Takes every number not named above, such as those of a failed read or a file that is not
    // open.
    default:
        return "Que faire : le fichier est vide ou illisible. Corrigez-le (un mot par ligne) "
               "ou remettez celui du zip ou de l'installateur.";
    }
}

} // namespace

std::string FailureWithAdvice(const std::string& line, const std::vector<std::string>& searched) {
    const std::string prefix = "Runtime error ";
    // Searching backwards from position 0 can match only at the start, so a line holding the
    // prefix further on comes back unchanged.
    if (line.rfind(prefix, 0) != 0) {
        return line;
    }
    // The parse stops at the colon: "Runtime error 2: file not found: ALPHA.TXT" gives 2. With no
    // digits it gives 0, which gets the default advice.
    const int code = std::atoi(line.c_str() + prefix.size());
    std::string text = line + "\n\n";
    if (!searched.empty()) {
        text += searched.size() == 1 ? "Dossier des données du jeu :\n"
                                     : "Le jeu a cherché ses données dans ces dossiers, "
                                       "dans cet ordre :\n";
        for (const std::string& folder : searched) {
            text += "    " + folder + "\n";
        }
        text += "\n";
    }
    return text + AdviceFor(code);
}

std::string FailureWithDataAdvice(const std::string& line) {
    std::vector<std::string> searched;
    for (const std::string& folder : DataFoldersSearched()) {
        searched.push_back(FolderAsShown(folder));
    }
    return FailureWithAdvice(line, searched);
}
