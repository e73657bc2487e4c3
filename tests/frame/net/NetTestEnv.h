// The sample assets (text tables, configuration database) and a writable folder of its own, set
// once per test process before anything reads a text table.
#pragma once

#include "engine/FileUtils.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <string>

namespace Korvane {

inline void ensureNetTestEnv() {
    static bool done = false;
    if (done) return;
    done = true;
    const char* binary = std::getenv("KV_BINARY_DIR");
    std::string assets = std::string(binary ? binary : KV_BINARY_DIR) + "/assets";
    setenv("KV_ASSETS_ROOT", assets.c_str(), 1);
    eng::FileUtils* files = eng::FileUtils::instance();
    files->setAssetsRoot(assets);
    files->setSearchPaths({"iphone"});
    const std::string& dir = KvTest::programTempFolder("kvnet");
    if (!dir.empty()) files->setWritablePath(dir);
}

} // namespace Korvane
