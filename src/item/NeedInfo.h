// One material of a forging cost: the item id (0 for none), its kind (1 resource, 2 equipment, 3 prop,
// 4 tactic) and the amount needed, built from a cost entry. A plain value.
#pragma once

#include "model/ExpendInfo.h"

#include <string>

namespace Korvane {

class NeedInfo {
public:
    void setData(const ExpendInfo& entry);
    int ID() const { return id; }
    // The sprite frame of the material; empty for id 0 or an unknown kind.
    std::string pic() const;
    std::string name() const;

    int id = 0;
    int type = 0;
    int count = 0;
    ExpendInfo raw;
};

} // namespace Korvane
