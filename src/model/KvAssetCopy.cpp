// Copying a packaged asset to the writable folder.
#include "model/KvAssetCopy.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <cstdio>
#include <vector>

namespace Korvane {

// Writes a packaged asset over its copy in the writable folder and returns the copy's path whether
// or not that worked.
std::string KvAssetCopy::copyToWritable(const char* assetPath, const char* fileName) {
    eng::FileUtils* files = eng::FileUtils::instance();
    const std::string copy = files->getWritablePath() + fileName;
    std::vector<unsigned char> bytes;
    // Must come before the open, since "wb" would empty an older copy even with nothing to write.
    if (!files->getData(assetPath, bytes) || bytes.empty()) return copy;
    std::FILE* file = std::fopen(copy.c_str(), "wb");
    if (!file) {
        eng::logError("KvAssetCopy", "open file = %s failed \n", copy.c_str());
        return copy;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first in the test, so the file is closed after a short write too; buffered
    // bytes can also fail here.
    if (std::fclose(file) != 0 || !written) eng::logError("KvAssetCopy", "writing %s failed", copy.c_str());
    return copy;
}

} // namespace Korvane
