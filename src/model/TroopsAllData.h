// The war attributes of one troop, a general with a soldier type (command 323). A node that is never
// added to a scene: the troop model keeps the latest one.
#pragma once

#include "engine/Node.h"

namespace eng {
class Dictionary;
}

namespace Korvane {

class TroopsAllData : public eng::Node {
public:
    struct FirstSet {
        int life = 0, min_attack = 0, max_attack = 0, crit_hurt = 0, defense_1 = 0, block = 0, defense_2 = 0,
            tenacity = 0, defense_3 = 0, wreck = 0, crit = 0;
    };
    // The troop detail screen shows this one; attack is the middle of the attack range.
    struct SecondSet {
        int life = 0, attack = 0, crit = 0, defense_1 = 0, block = 0, defense_2 = 0, tenacity = 0,
            defense_3 = 0, wreck = 0, crit_hurt = 0;
    };

    // A lazily created shared record; the troop model builds a fresh one per answer instead.
    static TroopsAllData* instance();

    void decode(const eng::Dictionary* object);

    int g_id = 0;
    FirstSet first;
    SecondSet second;
};

} // namespace Korvane
