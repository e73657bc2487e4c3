// The demo world's elite stages and barbarian invasion, kept per role id: each elite stage's
// attempts of the day (free from the sheet, added by purchases, used by fights), the fights of
// elite stages (command 104 with an elite stage id) and their purchase (179, 10 gold times the
// purchase's number); the role's invasion record (the highest wave passed, attempts used, rank and a
// claimable day reward), the latest three fighters, the ranking, invasion fights (229) that raise
// the top wave, and the claim (227). Called by DemoWorld under its mutex; not thread-safe on its own.
#pragma once

#include "DemoItems.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

class DemoElite {
public:
    // The answer for an elite or invasion route, or none for any other route (a campaign fight of a
    // normal stage included).
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, const std::string& roleName, int roleGold, DemoItems& items);

    // The daily attempts of a VIP 0 role: "invade_Num" and its "buy_invade".
    static constexpr int kDailyInvade = 4;
    static constexpr int kNoWave = 1000;
    static constexpr long kDemoTime = 1700000000;

private:
    struct Elite {
        int used = 0;
        int added = 0;
        int bought = 0;
    };
    struct Role {
        std::map<int, Elite> elites;
        int topWave = kNoWave + 2;
        int invadeUsed = 0;
        long topTime = kDemoTime - 3600;
        bool rewardTaken = false;
        bool seeded = false;
    };
    Role& role(int roleId);

    std::map<int, Role> m_roles;
};

} // namespace devserver
