/*
 * Works out a stage's remaining attempts from its sheet row, when loaded, and its counters.
 */
#include "model/StageModel.h"

#include "model/ClampedInt.h"
#include "model/KvStageRes.h"

namespace Korvane {

int StageModel::attemptsLeft() const {
    const long long free = res ? res->free_num : 0;
    const long long left = free + add_num - war_num;
    return left < 0 ? 0 : clampToInt(left);
}

} // namespace Korvane
