// The demo world's equipment commands: putting a bag piece on a general (taking off what he wore in
// that slot group) and taking one piece or all of them off, kept in the role's bag pieces and army so
// the replies carry the roster and equipment blocks that show the change. A role's generals learn what
// they wear from the bag's pieces when the role is first seen. Called by DemoWorld under its mutex;
// not thread-safe on its own.
#pragma once

#include "DemoArmy.h"
#include "DemoItems.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace devserver {

class DemoEquip {
public:
    // The answer for an equipment route of the role, or none for any other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, int roleGold, DemoItems& items, DemoArmy& army);
    // The demo's slot group of an equipment sheet id: its hundreds (101 weapon ... 601 shield).
    static int groupOf(int eId);

private:
    void seed(int roleId, int roleGold, DemoItems& items, DemoArmy& army);

    std::set<int> m_seeded;
};

} // namespace devserver
