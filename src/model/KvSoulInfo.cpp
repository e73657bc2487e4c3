// A soul's quality steps, taken from the soldier model's copy of `soldier_soul_prop` (read once):
// a reply of thousands of souls asks the database nothing.
#include "model/KvSoulInfo.h"

#include "model/SoldierModelList.h"

#include <vector>

namespace Korvane {

void KvSoulInfo::setLv(int level) {
    lv = static_cast<std::uint8_t>(level);
    quality = 0;
    const std::vector<Step>* steps = SoldierModelList::instance()->soulSteps(id());
    if (!steps) return;
    // The step with the highest start at or below the level; the first of equal ones in sheet order.
    const Step* reached = nullptr;
    for (const Step& step : *steps) {
        if (step.upMaxLv <= level && (!reached || step.upMaxLv > reached->upMaxLv)) reached = &step;
    }
    if (reached) {
        quality = static_cast<std::uint8_t>(reached->quality);
        up_max_lv = static_cast<std::uint8_t>(reached->upMaxLv);
    }
    if (level >= max_lv) return;
    for (const Step& step : *steps) {
        if (step.quality != quality + 1) continue;
        next_get_s_id = step.chapter;
        next_get_s_num = step.stage;
        next_up_max_lv = static_cast<std::uint8_t>(step.upMaxLv);
        break;
    }
}

} // namespace Korvane
