// Decoding a troop's war attributes into both sets.
#include "model/TroopsAllData.h"

#include "model/AttributeSets.h"

namespace Korvane {

// Holds one troop's attributes in two parallel sets. decode handles life and the attack range one
// by one, as the second set keeps a single attack value, and leaves the other eight attributes to
// a table of paired fields.
TroopsAllData* TroopsAllData::instance() {
    static TroopsAllData* s_instance = new TroopsAllData();
    return s_instance;
}

void TroopsAllData::decode(const eng::Dictionary* object) {
    replyInt(object, "g_id", g_id);
    if (replyInt(object, "life", first.life)) second.life = first.life;
    replyInt(object, "min_attack", first.min_attack);
    // The second set's attack is the middle of the range, rounded toward zero: 100 and 151 give
    // 125.
    replyInt(object, "max_attack", first.max_attack);
    // Summed in 64 bits: two large values must not overflow.
    second.attack = static_cast<int>((static_cast<long long>(first.min_attack) + first.max_attack) / 2);
    // Each row ties a reply key to the same attribute in both sets.
    static const TwinKey<FirstSet, SecondSet> kKeys[] = {
        {"crit", &FirstSet::crit, &SecondSet::crit},
        {"defense_1", &FirstSet::defense_1, &SecondSet::defense_1},
        {"block", &FirstSet::block, &SecondSet::block},
        {"defense_2", &FirstSet::defense_2, &SecondSet::defense_2},
        {"tenacity", &FirstSet::tenacity, &SecondSet::tenacity},
        {"defense_3", &FirstSet::defense_3, &SecondSet::defense_3},
        {"wreck", &FirstSet::wreck, &SecondSet::wreck},
        {"crit_hurt", &FirstSet::crit_hurt, &SecondSet::crit_hurt},
    };
    readTwinKeys(object, kKeys, first, second);
}

} // namespace Korvane
