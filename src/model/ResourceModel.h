// The player's amount of one resource type.
#pragma once

#include "model/ResourceInfo.h"

#include <string>

namespace Korvane {

struct ResourceModel {
    int num = 0;
    ResourceInfo info;
    // True once a reply reported this resource.
    bool hasData = false;

    int ID() const { return info.id; }
    std::string name() const { return info.name; }
};

} // namespace Korvane
