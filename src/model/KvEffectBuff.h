// One buff an action puts on its actor in a battle report round: an id and a value.
#pragma once

#include <cstdint>

namespace Korvane {

struct KvEffectBuff {
    int32_t id = 0;
    int32_t value = 0;
};

} // namespace Korvane
