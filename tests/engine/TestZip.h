// Writes zip packages for the engine tests with minizip: entries given as name and content, stored
// deflated. Names are written as given, so a test can make hostile packages.
#pragma once

#include <string>
#include <utility>
#include <vector>
#include <zip.h>

namespace testzip {

using Entries = std::vector<std::pair<std::string, std::string>>;

inline bool writeZip(const std::string& path, const Entries& entries) {
    zipFile z = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!z) return false;
    for (const auto& e : entries) {
        zip_fileinfo info = {};
        if (zipOpenNewFileInZip(z, e.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6) !=
            ZIP_OK)
            return false;
        zipWriteInFileInZip(z, e.second.data(), unsigned(e.second.size()));
        zipCloseFileInZip(z);
    }
    return zipClose(z, nullptr) == ZIP_OK;
}

} // namespace testzip
