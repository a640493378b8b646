#include "platform/files/output_files.h"

#include <algorithm>
#include <cctype>

#include "platform/system/windows_paths.h"

namespace {

// Windows's own devices, which every folder seems to hold.
bool IsDeviceName(const std::string& upper) {
    static const char* const Devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* device : Devices) {
        if (upper == device) {
            return true;
        }
    }
    // COM1 to COM9 and LPT1 to LPT9, COM0 and LPT0 too, and the superscripts Windows also
    // takes for digits there (U+00B9, U+00B2, U+00B3).
    if (upper.rfind("COM", 0) != 0 && upper.rfind("LPT", 0) != 0) {
        return false;
    }
    const std::string number = upper.substr(3);
    return (number.size() == 1 && std::isdigit(static_cast<unsigned char>(number[0]))) ||
           number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
}

} // namespace

std::FILE* OpenOutputFile(const std::string& path) {
    return _wfopen(WidePath(path).c_str(), L"wb");
}

std::string OutputNameRefused(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find('.');
    if (dot == std::string::npos) {
        return {};
    }
    // Windows drops the spaces before the dot: "aux .png" is AUX as well.
    std::string stem = name.substr(0, dot);
    while (!stem.empty() && stem.back() == ' ') {
        stem.pop_back();
    }
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (!IsDeviceName(stem)) {
        return {};
    }
    return "Windows takes the name " + stem +
           " for its device of that name, whatever follows the dot; choose another name";
}
