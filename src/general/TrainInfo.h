// One training position's record as the server keeps it; decoded from an entry of "pos_info".
#pragma once

namespace eng {
class Dictionary;
}

namespace Korvane {

struct TrainInfo {
    int pos = 0;
    int lv = 0;
    int g_id = 0;
    // Minutes already counted toward the VIP minute limit.
    int train_time = 0;
    // Server time in seconds at which the current counting began.
    int train_start_time = 0;
    int get_exp = 0;

    // Missing members read as 0; false only when there is no object at all.
    bool decode(const eng::Dictionary* dict);
};

} // namespace Korvane
