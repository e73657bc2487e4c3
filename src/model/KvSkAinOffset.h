// One animation offset of "skill_offset.json", by animation name.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace Korvane {

struct KvSkAinOffset {
    std::string name;
    eng::Point offset;
};

} // namespace Korvane
