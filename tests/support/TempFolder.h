// Temporary folders of the tests: made under the system's temporary directory (TMPDIR or /tmp) and
// removed with everything in them when their owner goes, so a failed assertion that leaves the test
// early still cleans up. A folder that a whole test program shares is removed when the program ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace KvTest {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "kv-test") {
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error) base = "/tmp";
        std::string pattern = (base / (prefix + "-XXXXXX")).string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data())) m_path = buffer.data();
    }
    ~TempFolder() {
        if (m_path.empty()) return;
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A folder for the whole test program, made on first use and removed when the program ends.
inline const std::string& programTempFolder(const std::string& prefix) {
    static std::vector<std::unique_ptr<TempFolder>> folders;
    folders.push_back(std::make_unique<TempFolder>(prefix));
    return folders.back()->path();
}

} // namespace KvTest
