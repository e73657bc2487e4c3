// The sign-in info reply record (member "signin|getsignininfo"): the days of this month signed in,
// the month's supply numbers and the sign-in id. A plain value; missing members read as empty or 0.
#pragma once

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct RspGetSignInInfo {
    std::vector<int> sign_in_date;
    int monthly_supply_number = 0;
    int used_supply_number = 0;
    int sign_in_id = 0;

    // Fills from the reply; false, with a log line, when the member is missing.
    bool decode(eng::Dictionary* reply);
};

} // namespace Korvane
