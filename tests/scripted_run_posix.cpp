// Runs of the game through the shell, for the tests of what a shell hands it: redirections
// that close its streams, limits set with ulimit.
#include "tests/scripted_run.h"

RunResult RunGameInShell(const std::string& folder, const std::string& script,
                         const std::string& extraArguments, const std::string& before,
                         const std::string& after) {
    WriteFile(folder + "/script.txt", script);
    std::string limited = before;
#ifdef LEVORNE_COVERAGE
    // Under a file-size limit gcov writes the head of each file of counters and not its tail,
    // which spoils the whole suite's figures: such a run keeps its counters to itself.
    if (before.find("ulimit -f") != std::string::npos) {
        limited = "export GCOV_PREFIX=/proc/no-counters; " + before;
    }
#endif
    // A run that hangs is stopped, and fails with the exit code TimedOut.
    const std::string command = limited + " '" + LEVORNE_BINARY + "' --headless --data '" + folder +
                                "' --script '" + folder + "/script.txt' --tone-log '" + folder +
                                "/tones.log' " + extraArguments + " >'" + folder + "/out.txt' 2>'" +
                                folder + "/err.txt' </dev/null " + after;
    RunResult result;
    result.exitCode = RunShell(command, {}, 120000);
    result.out = ReadText(folder + "/out.txt");
    result.err = ReadText(folder + "/err.txt");
    result.tones = ReadToneLog(folder + "/tones.log");
    return result;
}
