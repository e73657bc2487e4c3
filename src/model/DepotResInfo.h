// One depot entry of a reply: a resource id and its amount.
#pragma once

namespace eng {
class Dictionary;
}

namespace Korvane {

struct DepotResInfo {
    int r_id = 0;
    int num = 0;

    // Absent keys read as 0.
    void decode(const eng::Dictionary* dict);
};

} // namespace Korvane
