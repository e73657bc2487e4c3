// Decoding a general's attribute sheet into both sets.
#include "model/GeneralAllData.h"

#include "model/AttributeSets.h"

namespace Korvane {

// Turns a parsed reply object into one general's attribute record, and holds the name table for
// its grades. Each attribute key is tied to the same-named member of both sets. The grade fields
// c_u_q, t_u_q and s_u_q are not touched here and have to be filled separately.
const char* const GeneralAllData::LEAVE_NAME[7] = {"", "SS", "S", "A", "B", "C", "D"};

GeneralAllData* GeneralAllData::instance() {
    static GeneralAllData* s_instance = new GeneralAllData();
    return s_instance;
}

void GeneralAllData::decode(const eng::Dictionary* object) {
    replyInt(object, "g_id", g_id);
    // Member pointers bind by name, not position: FirstSet declares attack before life while
    // SecondSet has them the other way round, so copying by offset would swap values. A new
    // attribute needs a member in both structs and one row here.
    static const TwinKey<FirstSet, SecondSet> kKeys[] = {
        {"command", &FirstSet::command, &SecondSet::command},
        {"takeo", &FirstSet::takeo, &SecondSet::takeo},
        {"strategy", &FirstSet::strategy, &SecondSet::strategy},
        {"life", &FirstSet::life, &SecondSet::life},
        {"crit_hurt", &FirstSet::crit_hurt, &SecondSet::crit_hurt},
        {"attack", &FirstSet::attack, &SecondSet::attack},
        {"crit", &FirstSet::crit, &SecondSet::crit},
        {"defense_1", &FirstSet::defense_1, &SecondSet::defense_1},
        {"block", &FirstSet::block, &SecondSet::block},
        {"defense_2", &FirstSet::defense_2, &SecondSet::defense_2},
        {"tenacity", &FirstSet::tenacity, &SecondSet::tenacity},
        {"defense_3", &FirstSet::defense_3, &SecondSet::defense_3},
        {"wreck", &FirstSet::wreck, &SecondSet::wreck},
        {"attack_range", &FirstSet::attack_range, &SecondSet::attack_range},
        {"move_speed", &FirstSet::move_speed, &SecondSet::move_speed},
        {"skill_atk", &FirstSet::skill_atk, &SecondSet::skill_atk},
        {"skill_dfd", &FirstSet::skill_dfd, &SecondSet::skill_dfd},
    };
    readTwinKeys(object, kKeys, first, second);
}

} // namespace Korvane
