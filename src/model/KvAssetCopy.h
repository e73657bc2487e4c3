// Packaged XML files are read from a copy in the writable folder, so a downloaded update can stand
// in for them. One copy routine for the models that read such files; main thread only.
#pragma once

#include <string>

namespace Korvane {

class KvAssetCopy {
public:
    // Copies the packaged asset (when it has data) to fileName in the writable folder and returns
    // the copy's path. A copy that cannot be opened is logged and skipped; an older copy stays.
    static std::string copyToWritable(const char* assetPath, const char* fileName);
};

} // namespace Korvane
