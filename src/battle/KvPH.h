// One general's HP on the battle's top bar.
#pragma once

namespace Korvane {

struct KvPH {
    int unitId = 0;
    int current = 0;
    int max = 0;
};

} // namespace Korvane
