// The command line: any arguments are taken or refused with a one-line reason.
#include <string>
#include <vector>

#include "platform/start/options.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The arguments are the input's NUL-separated parts, after the program's name.
    std::vector<std::string> words = {"levorne"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(static_cast<char>(data[i]));
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    std::vector<const char*> argv;
    for (const std::string& w : words) {
        argv.push_back(w.c_str());
    }
    argv.push_back(nullptr);
    PlatformOptions options;
    std::string error;
    const bool taken =
        ParseCommandLine(static_cast<int>(words.size()), argv.data(), options, error);
    if (!taken && (error.empty() || error.find('\n') != std::string::npos)) {
        RuleBroken("a refused command line has no one-line reason");
    }
    if (taken && (options.scale < 0 || options.scale > 16)) {
        RuleBroken("a scale outside 1 to 16 was taken");
    }
    return 0;
}
