// One replayed round: its round-skill steps (served one at a time), its action steps (served together)
// and the anger values shown when it ends. Lists keep their elements' addresses.
#pragma once

#include "battle/KvRoundStep.h"
#include "model/KvRoundMpData.h"

#include <list>
#include <vector>

namespace Korvane {

struct KvFightStep {
    std::list<KvRoundStep> skillSteps;
    std::list<KvRoundStep> actionSteps;
    const std::vector<KvRoundMpData>* anger = nullptr;
};

} // namespace Korvane
