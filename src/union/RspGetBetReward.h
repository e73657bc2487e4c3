// A supporter's reward: the supported entrant's name (as sent) and the items. The player contest
// reads "name"; the union contest's record reads its own key through nameKey.
#pragma once

#include "model/ItemInfo.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class RspGetBetReward {
public:
    virtual ~RspGetBetReward() = default;
    virtual void decode(const eng::Dictionary* member);

    std::string name;
    std::vector<ItemInfo> reward;

protected:
    virtual const char* nameKey() const { return "name"; }
};

} // namespace Korvane
