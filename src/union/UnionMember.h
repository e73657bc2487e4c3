// One member of a union as the union model lists it.
#pragma once

#include <string>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct UnionMember {
    int uid = 0;
    std::string u_name;
    int v_lv = 0;
    int vip_lv = 0;
    int last_login_time = 0;
    int honor = 0;
    int rank = 0;

    // Absent members read as 0 or empty; the name is turned into readable text.
    void decode(const eng::Dictionary* dict);
};

} // namespace Korvane
