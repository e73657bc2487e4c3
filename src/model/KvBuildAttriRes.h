// One kind of building at one level (a row of `build_attribute`), or a building's production numbers
// as the server sends them. Owned by the home city model, or held by value in a placed building.
#pragma once

#include "model/Build_Need_Res.h"

#include <cstdint>
#include <vector>

namespace Korvane {

struct KvBuildAttriRes {
    virtual ~KvBuildAttriRes() = default;
    // Zeroes the numbers and empties the resource list.
    virtual void init();

    // Template id.
    uint32_t kind = 0;
    uint16_t lv = 0;
    int16_t need_user_lv = 0;
    std::vector<Build_Need_Res> need_res;
    // Seconds to reach this level.
    uint16_t need_time = 0;
    // House: storage size; production: output resource id.
    uint16_t out1 = 0;
    // Seconds per production step.
    uint16_t out2 = 0;
    // Amount per step.
    uint16_t out3 = 0;
    // Production capacity: the run ends when this amount is reached.
    uint32_t out4 = 0;
    uint16_t need_people = 0;

    // "id:amount|id:amount..." appended to out.
    static void readNeeds(const char* text, std::vector<Build_Need_Res>& out);
};

} // namespace Korvane
