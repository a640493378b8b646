// Runs of the game through the shell, for the tests of what a shell hands it: redirections
// that close its streams, limits set with ulimit.
#include "tests/scripted_run.h"

#include <sys/wait.h>

#include <cstdlib>

RunResult RunGameInShell(const std::string& folder, const std::string& script,
                         const std::string& extraArguments, const std::string& before,
                         const std::string& after) {
    WriteFile(folder + "/script.txt", script);
    // A run that hangs is stopped, and fails with timeout's exit code 124.
    const std::string command = before + " timeout -k 5 120 '" + LEVORNE_BINARY +
                                "' --headless --data '" + folder + "' --script '" + folder +
                                "/script.txt' --tone-log '" + folder + "/tones.log' " +
                                extraArguments + " >'" + folder + "/out.txt' 2>'" + folder +
                                "/err.txt' </dev/null " + after;
    const int status = std::system(command.c_str());
    RunResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadText(folder + "/out.txt");
    result.err = ReadText(folder + "/err.txt");
    result.tones = ReadToneLog(folder + "/tones.log");
    return result;
}
