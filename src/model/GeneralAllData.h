// The full, server-computed attribute sheet of one general (command 322), with the three aptitude
// grades read from the general sheet. A node that is never added to a scene: the detail model keeps
// the latest one.
#pragma once

#include "engine/Node.h"

#include <string>

namespace eng {
class Dictionary;
}

namespace Korvane {

class GeneralAllData : public eng::Node {
public:
    struct FirstSet {
        int command = 0, takeo = 0, strategy = 0, attack = 0, crit_hurt = 0, life = 0, crit = 0,
            defense_1 = 0, block = 0, defense_2 = 0, tenacity = 0, defense_3 = 0, wreck = 0, attack_range = 0,
            move_speed = 0, skill_atk = 0, skill_dfd = 0;
    };
    // The troop detail screen reads this one.
    struct SecondSet {
        int command = 0, takeo = 0, strategy = 0, life = 0, crit_hurt = 0, attack = 0, crit = 0,
            defense_1 = 0, block = 0, defense_2 = 0, tenacity = 0, defense_3 = 0, wreck = 0, attack_range = 0,
            move_speed = 0, skill_atk = 0, skill_dfd = 0;
    };

    // Grade names by aptitude grade 0..6.
    static const char* const LEAVE_NAME[7];
    // Their colours, 0xRRGGBB, by the same grade.
    static constexpr int LEAVE_COLOR[7] = {0x000000, 0xFE9700, 0xE80000, 0xFF48F9, 0x0066FF, 0x1CB004, 0xFFFFFF};
    // A lazily created shared record; the detail model builds a fresh one per answer instead.
    static GeneralAllData* instance();

    // Fills both sets from a parsed reply object; absent keys leave 0.
    void decode(const eng::Dictionary* object);

    int g_id = 0;
    FirstSet first;
    int c_u_q = 0;
    int t_u_q = 0;
    int s_u_q = 0;
    SecondSet second;
};

} // namespace Korvane
