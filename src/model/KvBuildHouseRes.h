// What a house of one level needs (a row of `people_need`).
#pragma once

#include "model/Build_Need_Res.h"

#include <vector>

namespace Korvane {

struct KvBuildHouseRes {
    int lv = 0;
    std::vector<Build_Need_Res> need;
};

} // namespace Korvane
