// The animations of one building kind: one frame count per animation, from "build_cartoon.json".
#pragma once

#include <vector>

namespace Korvane {

struct KvBuildCartoon {
    // The `build_list` id, without the template offset.
    int id = 0;
    std::vector<int> frames;
};

} // namespace Korvane
