#include "platform/files/output_files.h"

#include "platform/system/windows_paths.h"

std::FILE* OpenOutputFile(const std::string& path) {
    return _wfopen(WidePath(path).c_str(), L"wb");
}
