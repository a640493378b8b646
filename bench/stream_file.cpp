// The disk driver's file, apart from the stream's check, which the tests share.
#include <fstream>

#include "bench/stream_segments.h"

std::vector<std::int16_t> ReadStreamSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    return samples;
}
