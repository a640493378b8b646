#pragma once
// What a running process has cost so far, from /proc: all its threads together.
#include <cstdint>

struct ProcessCost {
    std::uint64_t cpuNs = 0;   // time on a CPU, every thread
    std::uint64_t wakeUps = 0; // voluntary context switches: each sleep ends in a wake-up
};

ProcessCost ReadProcessCost(int pid);
// VmHWM, the peak resident memory, in KiB; 0 when it cannot be read.
long PeakResidentKiB(int pid);
