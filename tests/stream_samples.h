#pragma once
// The stream SDL's disk audio driver writes, as the speaker's tests and the benchmark read it.
#include <cstdint>
#include <string>
#include <vector>

// The 16-bit samples the driver wrote to path; none when it cannot be read.
std::vector<std::int16_t> ReadStreamSamples(const std::string& path);
