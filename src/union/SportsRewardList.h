// The arena's day reward table, every row of "sports_reward" read once on first use. A singleton for
// the run; main thread only.
#pragma once

#include "union/SPRewardInfo.h"

#include <string>
#include <vector>

namespace Korvane {

class SportsRewardList {
public:
    static SportsRewardList* instance();
    // Drops the table read from the database; the app never calls it.
    static void reset();
    // The rewards of the first day-ranking row covering the rank; empty when none does.
    std::vector<ItemInfo> checkDayRewards(int rank) const;
    const std::vector<SPRewardInfo>& rows() const { return m_rows; }
    // "id:type:count" items joined by "|"; an item short of a part is skipped.
    static std::vector<ItemInfo> parseInfo(const std::string& info);

    static SportsRewardList* _instance;

private:
    SportsRewardList();
    std::vector<SPRewardInfo> m_rows;
};

} // namespace Korvane
