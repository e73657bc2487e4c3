// The demo world's consorts: each role starts with consorts 1 and 2 unlocked and three flower props;
// the courtship commands raise impression and the day's counts, flowers run out, and a dalliance
// joins the log. Another player's consorts (cId 201) can be visited. Called by DemoWorld under its
// mutex; not thread-safe on its own.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DemoBeauty {
public:
    // The answer to one of the consort routes for a role; nothing for every other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, const std::string& roleName);

private:
    struct Consort {
        int bid = 0;
        int impLv = 1;
        int imp = 0;
        int visits = 0;
        int chats = 0;
        int flowers = 0;
        int outings = 0;
    };
    struct Role {
        std::vector<Consort> consorts;
        int flowerProps = 3;
        std::vector<std::string> log;
        bool seeded = false;
    };

    Role& role(int roleId);
    static std::string state(int uid, const Consort& c);

    std::map<int, Role> m_roles;
};

} // namespace devserver
