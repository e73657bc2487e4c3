// One application to the player's union (reply of getUnionApply). A plain value.
#pragma once

#include <string>

namespace Korvane {

struct UnionApplyRec {
    int id = 0;
    int uid = 0;
    std::string u_name; // made readable when decoded
    int v_lv = 0;
    int apply_time = 0;
};

} // namespace Korvane
