/*
 * Merges settings into a copy of this process's environment and exposes such strings as a
 * null-ended pointer array. The array borrows the strings' own storage, so changing the string
 * list afterwards can leave its pointers dangling.
 */
#include "xclient/exec_lists.h"

extern char** environ;

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        variables.emplace_back(*entry);
    }
    for (const std::string& setting : settings) {
        const std::string name = setting.substr(0, setting.find('='));
        std::erase_if(variables, [&name](const std::string& variable) {
            // The '=' belongs to the compared prefix, so a setting for PATH leaves PATHEXT alone.
            return variable.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (setting.find('=') != std::string::npos) {
            variables.push_back(setting);
        }
    }
    return variables;
}

std::vector<char*> ExecList(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}
