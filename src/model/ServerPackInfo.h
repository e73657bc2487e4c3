// One bag entry of the reply block "Package|upPackageItem".
#pragma once

namespace eng {
class Dictionary;
}

namespace Korvane {

struct ServerPackInfo {
    int pid = 0;
    int uid = 0;
    // The bag slot, 1 to the bag size.
    int pos = 0;
    int item_id = 0;
    // 2 equipment, 3 prop.
    int item_type = 0;
    int item_num = 0;
    // The unique equipment piece id for item type 2.
    int content = 0;
    bool is_bind = false;
    bool is_system = false;
    bool is_over = false;
    bool over_max = false;
    int end_time = 0;

    // Absent keys read as 0.
    void decode(const eng::Dictionary* dict);
};

} // namespace Korvane
