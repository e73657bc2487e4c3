// Shared set-up of the player-model tests: the sample assets (configuration database and text
// tables), a writable folder of their own and UTC. Applied again at every call: a test of another
// suite in the same program may have pointed the file utilities elsewhere.
#pragma once

#include "engine/FileUtils.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace ModelTestEnv {

inline void ensure() {
    const char* binary = std::getenv("KV_BINARY_DIR");
    std::string root = std::string(binary ? binary : KV_BINARY_DIR) + "/assets";
    eng::FileUtils* files = eng::FileUtils::instance();
    files->setAssetsRoot(root);
    files->setSearchPaths({"iphone"});
    const std::string& dir = KvTest::programTempFolder("kvmodel");
    if (!dir.empty()) files->setWritablePath(dir);
    setenv("TZ", "UTC", 1);
    tzset();
}

// 2026-03-02 10:00:00 UTC, a Monday.
constexpr long long kMonday10h = 1772445600;

} // namespace ModelTestEnv
