// The description of any kind that stands on the home city map (building, road, decoration or
// landform). Owned by the home city model and kept for the run.
#pragma once

#include "model/KvSurfaceRes.h"

#include <cstdint>
#include <string>

namespace Korvane {

struct KvBuildRes : KvSurfaceRes {
    std::string pic2;
    std::string pic3;
    std::string intro;
    // Player level at which the kind becomes buildable.
    uint16_t need_lv = 0;
    // Production stage pictures, for production and processing buildings only.
    std::string statePic1;
    std::string statePic2;
    std::string statePic3;

    // Roads, decorations and type 88 are never upgraded.
    bool isRoadAndBeautify() const { return type == 99 || type == 9 || type == 88; }
    bool isProductAndProcess() const { return type == 3 || type == 6; }
};

} // namespace Korvane
