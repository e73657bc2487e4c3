// The demo world's tactic altar: each role's lit altar, temporary row, daily draws and swap props, the
// worships (plain, gold, batch) drawn from a fixed cycle, collecting the row into the role's tactics,
// selling it and swapping props for a tactic. Worships past the day's free ones cost the lit altar's
// coin, a gold worship its gold, both taken from the role's depot; collecting with merging on raises a
// stored tactic of the drawn kind a level instead of storing a second one. Called by DemoWorld under its
// mutex; not thread-safe.
#pragma once

#include "DemoArmy.h"
#include "DemoItems.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct DemoAltarState {
    int quality = 1;
    std::vector<int> row = {2, 6};
    int maxGold = 3;
    int goldNum = 0;
    int studyNum = 0;
    int prop = 5;
    // Where the next draw starts in the cycle.
    int next = 0;
    int nextTacticId = 600;
};

class DemoAltar {
public:
    // The quality above which the demo keeps a tactic (the sample sheet's selling quality).
    static constexpr int kSellQuality = 3;
    static constexpr int kBatchSteps = 5;
    // The sample configuration's "study_free_num".
    static constexpr int kFreeStudies = 5;
    // The sample study sheet's gold worship cost (quality 99).
    static constexpr int kGoldCost = 50;
    // The sample sheet's top tactic level.
    static constexpr int kTopLevel = 10;

    // The answer for an altar route of the role, or none for any other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, int officer, DemoArmy& army, DemoItems& items, int roleGold);
    DemoAltarState& state(int roleId) { return m_states[roleId]; }
    // The sample sheet's quality of a tactic id.
    static int qualityOf(int tacticId);
    // The sample study sheet's coin cost of a worship at the altar level; 0 for no altar.
    static int studyCost(int quality);

private:
    // One draw: the tactic and the altar level after it.
    std::pair<int, int> draw(DemoAltarState& s);
    std::string studyMember(const DemoAltarState& s) const;
    static std::string tacticEntry(int id, const DemoArmyTactic& t);

    std::map<int, DemoAltarState> m_states;
};

} // namespace devserver
