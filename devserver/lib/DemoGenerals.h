// The demo world's generals window answers: each role's recruit offers in several prestige tiers,
// recruiting, dismissal, cultivation (single with a pending result to accept or cancel, and batches)
// and heritage with its preview, all read from and written to the role's army, so every reply
// carries the roster block that shows the change. Called by DemoWorld under its mutex; not
// thread-safe on its own.
#pragma once

#include "DemoArmy.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

struct DemoRecruitOffer {
    int lv = 1;
    std::string talent = "0";
    int buy[3] = {0, 0, 0};
    bool used = false;
    // The prestige the sheet asks for; the world checks it on recruiting.
    int needPrestige = 0;
};

class DemoGenerals {
public:
    // The most generals a role may hold in the demo (its village level's limit).
    static constexpr int kMaxGenerals = 5;
    // The prestige of every demo role.
    static constexpr int kPrestige = 10;

    // The answer for a generals window route of the role, or none for any other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, DemoArmy& army);
    // The role's offers by general id, seeded on first use.
    std::map<int, DemoRecruitOffer>& offers(int roleId);

private:
    std::string offersBlock(const std::map<int, DemoRecruitOffer>& offers, bool whole, int only) const;
    // The next of a fixed run of cultivation changes, so the demo stays reproducible.
    int nextChange();

    std::map<int, std::map<int, DemoRecruitOffer>> m_offers;
    unsigned m_draw = 0;
};

} // namespace devserver
