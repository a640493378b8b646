// How long a whole scripted game takes headless, start-up to shutdown, and how much memory
// the process needs. Usage: headless_game_bench [RUNS]
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// The data and the script are written once, then one shell command is run again and again. The
// wall time of the whole loop is divided by the number of runs, so the shell's own start is part
// of each figure.
int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    const auto folder = std::filesystem::temp_directory_path() / "levorne-bench";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "ALPHA.TXT", std::ios::binary) << "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL\r\nM\r\nN\r\nO\r\nP\r\nQ\r\nR\r\nS\r\nT\r\nU\r\nV\r\nW\r\nX\r\nY\r\nZ\r\n";
    for (int n = 1; n <= 30; ++n) {
        std::ofstream(folder / ("LISTE" + std::to_string(n) + ".TXT"), std::ios::binary)
            << "CHAT\r\nCHAT\r\n";
    }
    // Ten won games, then the end button.
    std::ofstream script(folder / "script.txt");
    script << "wait 3000\n";
    for (int game = 0; game < 10; ++game) {
        // Cells lie 30 pixels apart from 265, 255, six to a row: H is column 1, row 1; A is column
        // 0, row 0; T is column 1, row 3.
        script << "click 295 285\nwait 400\nclick 265 255\nwait 400\nclick 295 345\nwait 5000\n";
    }
    script << "click 325 375\n";
    // Closing flushes the stream; otherwise the first game could read a script cut short.
    script.close();
    const std::string command = std::string("'") + LEVORNE_BINARY + "' --headless --data '" +
                                folder.string() + "' --script '" + (folder / "script.txt").string() +
                                "' >/dev/null 2>&1";
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "the scripted game failed\n");
            return 1;
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                start)
                          .count();
    rusage usage{};
    // For children, ru_maxrss is the largest single process waited for, not a sum over the runs.
    getrusage(RUSAGE_CHILDREN, &usage);
    std::printf("headless run of 11 games: %.2f ms each (%d runs); peak RSS %ld KiB\n", ms / runs,
                runs, usage.ru_maxrss);
    std::filesystem::remove_all(folder);
    return 0;
}
