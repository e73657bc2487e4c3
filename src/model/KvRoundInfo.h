// One round of a battle report: the skills cast at its start, every unit's action and the mana of
// each army at its end.
#pragma once

#include "model/KvRoundAction.h"
#include "model/KvRoundMpData.h"
#include "model/KvRoundSkill.h"

#include <vector>

namespace Korvane {

struct KvRoundInfo {
    std::vector<KvRoundSkill> skills;
    std::vector<KvRoundAction> actions;
    std::vector<KvRoundMpData> mana;

    // From one round entry of the report (a JSON array of compact texts). False, with nothing read,
    // for an entry of fewer than two elements.
    bool read(const char* entry);
    // The same read replacing what the round held, its lists' room kept: the decoder recycles the
    // rounds of the report before. False, with nothing read, for a short entry.
    bool readInPlace(const char* entry);
};

} // namespace Korvane
