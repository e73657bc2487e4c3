// What the campaign map hears from its stage tip: fight the stage, or sweep it with its rewards.
#pragma once

#include "model/StageAward.h"

#include <vector>

namespace Korvane {

class KvMapTipDelegate {
public:
    virtual ~KvMapTipDelegate() = default;
    virtual void KvMapTipFight() = 0;
    virtual void KvMapTipHangup(const std::vector<StageAward>& rewards) = 0;
};

} // namespace Korvane
