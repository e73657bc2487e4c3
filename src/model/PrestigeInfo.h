// One row of the prestige sheet: a prestige level and the threshold that reaches it.
#pragma once

namespace Korvane {

struct PrestigeInfo {
    int id = 0;
    int prestige = 0;
};

} // namespace Korvane
