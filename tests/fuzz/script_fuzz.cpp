// The script reader on any file: it loads, or refuses with one line naming the file; it never
// ends the program and never runs a step while reading.
#include <string>

#include "platform/devices.h"
#include "platform/headless/headless_devices.h"
#include "platform/start/script.h"
#include "platform/system/message_line.h"
#include "platform/timer/timer.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceGameOutput();
    // The script's times start from the headless twin's clock.
    UseDevices(HeadlessDevices());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteScratchFile("script.txt", data, size);
    const std::string path = ScratchFolder() + "/script.txt";
    std::string error;
    try {
        if (LoadScript(path, ProgramTimeUs(), error)) {
            if (!error.empty()) {
                RuleBroken("a loaded script left an error");
            }
        } else if (error.rfind(Printable(path) + " line ", 0) != 0 ||
                   error.find('\n') != std::string::npos) {
            RuleBroken("a refused script is not one line naming the file and the line");
        }
    } catch (const ProgramEnded&) {
        RuleBroken("reading a script ended the program");
    }
    return 0;
}
