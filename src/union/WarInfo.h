// One fight of a contest match, by value; names as sent (decoded when shown).
#pragma once

#include <string>

namespace Korvane {

struct WarInfo {
    int uid = 0;
    std::string u_name;
    int a_uid = 0;
    std::string a_u_name;
    int result = 0; // 1 when the first fighter won
    int num = 0;
};

} // namespace Korvane
