/*
 * Reads a file's raw bytes in pairs, in the machine's own byte order; an odd last byte is dropped.
 */
#include "tests/stream_samples.h"

#include <fstream>

std::vector<std::int16_t> ReadStreamSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    return samples;
}
