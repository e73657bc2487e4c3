#include "model/StageModel.h"

#include "model/KvStageRes.h"
#include "model/SaturatedInt.h"

namespace Korvane {

int StageModel::attemptsLeft() const {
    const long long free = res ? res->free_num : 0;
    const long long left = free + add_num - war_num;
    return left < 0 ? 0 : saturatedInt(left);
}

} // namespace Korvane
