// The union contest's supporter reward (member "best_union|getbetreward"): the supported union's
// name from "union_name" and the items.
#pragma once

#include "union/RspGetBetReward.h"

namespace Korvane {

class RspGetUBetReward : public RspGetBetReward {
public:
    const std::string& union_name() const { return name; }

protected:
    const char* nameKey() const override { return "union_name"; }
};

} // namespace Korvane
