// Points the file search at the built sample assets ("iphone" under the assets root) on top of the
// model tests' shared set-up, so the text tables, the map file and the database are found.
#pragma once

#include "ModelTestEnv.h"

#include "engine/FileUtils.h"

#include <cstdlib>
#include <string>

namespace SampleAssets {

inline void use() {
    ModelTestEnv::ensure();
    eng::FileUtils* files = eng::FileUtils::instance();
    if (!files->getAssetsRoot().empty()) return;
    const char* binary = std::getenv("KV_BINARY_DIR");
    files->setAssetsRoot(std::string(binary ? binary : KV_BINARY_DIR) + "/assets");
    files->addSearchPath("iphone");
}

} // namespace SampleAssets
