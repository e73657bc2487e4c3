// One match's sides and fights in the player contest (member "best_user|matchresult"): the two
// sides from "match" ([id, name] each) and the fights from "war_info", the fighters' names read from
// "name" and "a_name". A side the reply lacks stays empty; missing fight members read as 0 or
// empty; a fight numbered outside 1 to 3 is logged and left out. A default record has ids 0, empty
// names and no fights. The union contest's record derives from this one with its own name keys.
#pragma once

#include "union/MInfo.h"
#include "union/WarInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class RspMatchResult {
public:
    virtual ~RspMatchResult() = default;
    virtual void decode(const eng::Dictionary* member);

    MInfo sideA;
    MInfo sideB;
    std::vector<WarInfo> wars;

protected:
    virtual const char* nameKey() const { return "name"; }
    virtual const char* aNameKey() const { return "a_name"; }
    // A match is best of three: a fight numbered otherwise cannot be asked for.
    virtual bool checksNumbers() const { return true; }
    virtual const char* tag() const { return "RspMatchResult"; }
};

} // namespace Korvane
