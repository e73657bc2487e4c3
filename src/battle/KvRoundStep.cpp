/*
 * Finds a step's own skill records by id and removes them by address.
 */
#include "battle/KvRoundStep.h"

#include <algorithm>

namespace Korvane {

KvSkillInfo* KvRoundStep::getSkillInfo(int skillId) const {
    for (const std::unique_ptr<KvSkillInfo>& info : skillInfos) {
        if (info->id == skillId) return info.get();
    }
    return nullptr;
}

// Erasing frees the record, so pointers to it from getSkillInfo dangle afterwards. An address not
// in the list changes nothing.
void KvRoundStep::removeSkillInfo(const KvSkillInfo* info) {
    auto it = std::find_if(skillInfos.begin(), skillInfos.end(),
                           [info](const std::unique_ptr<KvSkillInfo>& own) { return own.get() == info; });
    if (it != skillInfos.end()) skillInfos.erase(it);
}

} // namespace Korvane
