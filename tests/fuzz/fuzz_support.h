#pragma once
// What the fuzz targets share: the program's end turned into an exception the target catches,
// a scratch data folder, and the input taken apart field by field.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Thrown where the program would end: a fatal file error is a designed outcome, not a crash.
struct ProgramEnded {
    int exitCode;
};

// A data folder of the process's own under the temporary directory, made at the first call.
const std::string& ScratchFolder();
void WriteScratchFile(const std::string& name, const std::uint8_t* bytes, std::size_t size);
// The game's messages would drown the fuzzer's own output.
void SilenceGameOutput();
// Aborts, so that the fuzzer keeps the input, when a designed rule does not hold.
[[noreturn]] void RuleBroken(const char* rule);

// Fields taken from the front of the input; zero once it runs out.
struct InputReader {
    const std::uint8_t* data;
    std::size_t size;

    template <typename T> T Take() {
        T value{};
        const std::size_t count = size < sizeof value ? size : sizeof value;
        std::memcpy(&value, data, count);
        data += count;
        size -= count;
        return value;
    }
    std::string Rest() {
        std::string rest(reinterpret_cast<const char*>(data), size);
        data += size;
        size = 0;
        return rest;
    }
};
