// One impression level of a consort (beauty_impression): the impression it needs and the buffs it
// grants as (effect id, value) pairs. A plain value.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Korvane {

struct KvBeautyImp {
    int32_t id = 0;
    uint8_t bid = 0;
    int32_t imp_lv = 0;
    int32_t need_imp = 0;
    std::vector<std::pair<int32_t, int32_t>> buff;
};

} // namespace Korvane
