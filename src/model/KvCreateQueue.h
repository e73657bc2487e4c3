// One entry of the build queue as the server sends it. Owned by the home city model.
#pragma once

#include <cstdint>

namespace Korvane {

class KvBuildId;

struct KvCreateQueue {
    int id = 0;
    // Server id of the building the entry works on; below 1 for none.
    int b_l_id = 0;
    int end_time = 0;
    int v_id = 0;
    int16_t type = 0;
    // Not owned: the functional building with server id b_l_id, or null.
    KvBuildId* build = nullptr;
};

} // namespace Korvane
