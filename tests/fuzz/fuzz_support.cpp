#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/system/program_end.h"

// Stands in for the platform's own, which is then never linked in: nothing to close, and the
// target goes on with its next input.
void EndProgram(int exitCode) {
    throw ProgramEnded{exitCode};
}

const std::string& ScratchFolder() {
    // Never destroyed, so that the removal at exit still has its name.
    static const std::string* const folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "levorne-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder");
        }
        return new std::string(pattern);
    }();
    static const bool removedAtExit =
        std::atexit([] { std::filesystem::remove_all(ScratchFolder()); }) == 0;
    (void)removedAtExit;
    return *folder;
}

void WriteScratchFile(const std::string& name, const std::uint8_t* bytes, std::size_t size) {
    std::ofstream out(ScratchFolder() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

void SilenceGameOutput() {
    std::cout.rdbuf(nullptr);
    std::cerr.rdbuf(nullptr);
}

void RuleBroken(const char* rule) {
    std::fprintf(stderr, "rule broken: %s\n", rule);
    std::abort();
}
