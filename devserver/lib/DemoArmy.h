// The demo world's army of each role: a small roster, a legion of two generals, soldier types with
// their science, souls, skills and two tactics, and the answers to the army commands (fetches,
// formation edits, unlocks and level-ups) with the update blocks each reply carries. Called by
// DemoWorld under its mutex; not thread-safe on its own.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct DemoArmyGeneral {
    int lv = 1;
    int exp = 0;
    // The legion slot holding the general, 0 for none.
    int slot = 0;
    // Bought command, takeo and strategy.
    int buy[3] = {0, 0, 0};
    // The pending cultivation result, when there is one.
    bool pending = false;
    int change[3] = {0, 0, 0};
    // Talent ids as the reply sends them ("0" for none).
    std::string talent = "0";
    // 1 once the general has received, or given, a heritage.
    int inherit = 0;
    int heritage = 0;
    // The piece id worn in each slot group 1..6 (weapon, armour, helmet, accessory, mount, shield).
    int worn[6] = {0, 0, 0, 0, 0, 0};
};

struct DemoArmySlot {
    int g_id = 0;
    int s_id = 0;
    int g_pos = 1;
    int skills[3] = {0, 0, 0};
};

struct DemoArmySkill {
    int lv = 0;
    int g_id = 0;
};

struct DemoArmyTactic {
    int t_id = 0;
    int lv = 1;
    int g_id = 0;
    // The wearer's slot 1..6; 0 reads as slot 1.
    int pos = 0;
};

struct DemoArmyState {
    std::map<int, DemoArmyGeneral> generals;
    DemoArmySlot slots[3];
    std::map<int, bool> soldiers;
    int science[3] = {0, 0, 0};
    std::map<int, DemoArmySkill> skills;
    std::map<int, DemoArmyTactic> tactics;
    // Soul id to level.
    std::map<int, int> souls;
    int skillPoint = 5;
};

class DemoArmy {
public:
    // The answer for an army route of the logged-in role, or none for any other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId);
    // The role's army, seeded on first use.
    DemoArmyState& army(int roleId);

    // The roster block: every general (whole) or only those of ids.
    std::string generalsBlock(const DemoArmyState& a, bool whole) const;
    std::string generalsBlock(const DemoArmyState& a, const std::vector<int>& ids,
                              const std::vector<int>& deleted) const;
    // A general's own command, takeo and strategy at a level.
    static int baseAttribute(int attribute, int lv);

private:
    static DemoArmyState seed();
    std::string membersBlock(const DemoArmyState& a, int roleId) const;
    std::string corpsBlock(const DemoArmyState& a, int roleId) const;
    std::string skillsBlock(const DemoArmyState& a) const;
    std::string tacticsBlock(const DemoArmyState& a) const;
    std::optional<GameReply> editFormation(const std::string& route,
                                           const std::map<std::string, std::string>& form, int roleId);

    std::map<int, DemoArmyState> m_armies;
};

} // namespace devserver
