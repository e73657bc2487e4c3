// One recruit offer as the server keeps it (an entry of "General|upRecruitList"). A plain value.
#pragma once

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct GeneralRecruitData {
    // Reads one offer object; "talent" is comma-separated, "0" or empty giving no talents.
    static GeneralRecruitData decode(const eng::Dictionary* object);

    int buy_c = 0;
    int buy_t = 0;
    int buy_s = 0;
    std::vector<int> talents;
    int lv = 0;
    // The offer is taken; taken offers are not shown.
    bool is_use = false;
    int g_id = 0;
};

} // namespace Korvane
