// Points the engine's file utilities at the packaged sample assets of the build (the folder the
// sample_assets target fills), as the game's start-up would: files found by name under "iphone",
// "assets/..." names at the root, and a writable folder of the test's own.
#pragma once

#include "engine/FileUtils.h"

#include <cstdlib>
#include <string>

namespace KvTest {

// The packaged-assets root of the build: "<build>/assets/".
inline std::string sampleAssetsRoot() {
    const char* env = std::getenv("KV_BINARY_DIR");
    return std::string(env ? env : KV_BINARY_DIR) + "/assets/";
}

// Sets the assets root, the "iphone" search path and the given writable folder.
inline void useSampleAssets(const std::string& writableFolder) {
    eng::FileUtils* files = eng::FileUtils::instance();
    files->reset();
    files->setAssetsRoot(sampleAssetsRoot());
    files->setSearchPaths({"iphone"});
    files->setWritablePath(writableFolder);
}

} // namespace KvTest
