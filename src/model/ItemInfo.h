// One reward or cost item, passed by value: the item type (1 resource, 2 equipment, 3 prop,
// 4 tactic, 5 soldier soul, 13 prestige, 14 feats, 15 medal, 10001 skill point), its id and count.
#pragma once

namespace Korvane {

struct ItemInfo {
    int type = 0;
    int id = 0;
    int num = 0;
    // Carried along by some replies; the item functions ignore it.
    int extra = 0;
};

} // namespace Korvane
