// One round of a battle report: the skills cast at its start, every unit's action and the mana of
// each army at its end.
#pragma once

#include "model/KvRoundAction.h"
#include "model/KvRoundMpData.h"
#include "model/KvRoundSkill.h"

#include <string_view>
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
    // Straight from the round's last compact record when it is plain ("a|99:b|atk&50,dfd&60": the
    // actor and two or more mana pairs of a name and a number): the last action (actor, the pairs as
    // buffs, as the converted record reads) and the mana. False, with nothing read, for any other
    // record; the caller converts it, which gives the same fields for a plain record.
    static bool readLastCompact(std::string_view record, KvRoundAction& action,
                                std::vector<KvRoundMpData>& mana);
};

} // namespace Korvane
