// A fuzz target's private scratch folder under the system's temp folder (TMPDIR when set): made on
// first use, removed with everything in it when the target exits. One per process.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace KvFuzz {

inline std::string& scratchPath() {
    static std::string path;
    return path;
}

inline void removeScratch() {
    std::error_code error;
    if (!scratchPath().empty()) std::filesystem::remove_all(scratchPath(), error);
}

// "" when the folder cannot be made.
inline const std::string& scratchFolder(const char* prefix) {
    std::string& path = scratchPath();
    if (!path.empty()) return path;
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) {
        path = pattern;
        std::atexit(removeScratch);
    }
    return path;
}

} // namespace KvFuzz
