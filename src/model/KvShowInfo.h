// Battle display data of one figure from "show_fight.xml": its names, weapon and anchor points.
// Owned by the soldier model for the whole run.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <string>

namespace Korvane {

struct KvShowInfo {
    std::string name;
    std::string secondName;
    std::string weaponPic;
    std::int32_t weaponSpeed = 0;
    eng::Point posAtt;
    eng::Point posDef;
};

} // namespace Korvane
