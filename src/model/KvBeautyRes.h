// One consort of the sheet (beauty): name, the consort pair that must come first, VIP level,
// highest impression level, the item that unlocks it and its picture. A plain value.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct KvBeautyRes {
    int32_t id = 0;
    std::string name;
    // Both 0 unless the sheet gives exactly two numbers.
    int32_t pre_beauty[2] = {0, 0};
    uint8_t vip_lv = 0;
    uint16_t max_lv = 0;
    int32_t item_id = 0;
    std::string pic;
};

} // namespace Korvane
