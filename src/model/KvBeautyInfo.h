// The state of one unlocked consort of the player or of a visited player: impression and the
// day's counts of each courtship. Values are cut to their widths as the server's numbers are read.
#pragma once

#include <cstdint>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct KvBeautyInfo {
    int32_t uid = 0;
    uint8_t bid = 0;
    uint8_t imp_lv = 0;
    uint16_t imp = 0;
    uint16_t visite_num = 0;
    uint16_t chat_num = 0;
    uint16_t flower_num = 0;
    uint16_t outing_num = 0;
    uint16_t war_score = 0;
    int32_t operate_date = 0;

    void read(const eng::Dictionary* info);
};

} // namespace Korvane
