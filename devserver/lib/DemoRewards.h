// The demo world's events and rewards: the running events (a login gift, spending, paying and count
// events with their tiers), the login gift's claim, one gift code, the daily sign-in, the login-day
// and top-up gift packs with their claim states, and the counters of the cumulative events. Kept per
// role id; the demo world calls it under its own mutex, so it keeps no lock of its own.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace devserver {

class DemoRewards {
public:
    // The one gift code the demo accepts, once per role.
    static constexpr const char* kGiftCode = "KORVANE2026";

    // The answer to one of the event and reward routes for a role; nothing for every other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, long serverTime);

private:
    struct Counter {
        int num = 0;
        int useNum = 0;
    };
    struct Role {
        bool loginGiftTaken = false;
        bool codeUsed = false;
        long signedDay = -1;
        // Claimed packs: (type, pos); type 2 the login days, 1, 3 and 4 the top-up tiers.
        std::set<std::pair<int, int>> packs;
        // Load command's action -> counter.
        std::map<std::string, Counter> counters;
    };

    Role& role(int roleId);
    std::string spreeStates(const Role& role, long serverTime) const;

    std::map<int, Role> m_roles;
};

} // namespace devserver
