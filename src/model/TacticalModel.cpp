// The tactic's order keys.
#include "model/TacticalModel.h"

#include "model/ClampedInt.h"

namespace Korvane {

// Packs quality above level in one number, so a plain compare ranks quality first: quality 3 at
// level 12 gives 3012 here and 3012000 plus the first kind in sortId.
int TacticalModel::eatId() const {
    if (info.quality == TacticalInfo::tactical_exp_quality) return 0;
    return clampToInt(info.quality * 1000LL + lv);
}

long long TacticalModel::sortId() const {
    if (isWorn() || info.id == 0) return 0;
    const std::vector<int> kinds = info.type();
    return info.quality * 1000000LL + lv * 1000LL + (kinds.empty() ? 0 : kinds[0]);
}

} // namespace Korvane
