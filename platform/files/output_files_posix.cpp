/*
 * Opens output files with plain fopen and refuses no name.
 */
#include "platform/files/output_files.h"

std::FILE* OpenOutputFile(const std::string& path) {
    return std::fopen(path.c_str(), "wb");
}

std::string OutputNameRefused(const std::string&) {
    return {};
}
