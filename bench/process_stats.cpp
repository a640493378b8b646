/*
 * Sums CPU time and voluntary switches over the threads listed in a process's /proc task
 * directory, and reads its peak memory from its status file; a file that cannot be opened adds
 * zero.
 */
#include "bench/process_stats.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::uint64_t StatusField(const std::filesystem::path& status, const std::string& name) {
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line)) {
        // The match starts at column 0 and includes the colon, so nonvoluntary_ctxt_switches is
        // passed over; stoull skips leading blanks and stops before a unit.
        if (line.compare(0, name.size() + 1, name + ":") == 0) {
            return std::stoull(line.substr(name.size() + 1));
        }
    }
    return 0;
}

} // namespace

ProcessCost ReadProcessCost(int pid) {
    ProcessCost cost;
    std::error_code fault;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, fault)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::uint64_t onCpu = 0;
        if (schedstat >> onCpu) {
            cost.cpuNs += onCpu;
        }
        cost.wakeUps += StatusField(task.path() / "status", "voluntary_ctxt_switches");
    }
    return cost;
}

long PeakResidentKiB(int pid) {
    return static_cast<long>(StatusField("/proc/" + std::to_string(pid) + "/status", "VmHWM"));
}
