// The union contest's two reward tables of the configuration database ("best_union_bet_reward",
// "best_union_result_reward"), read once. A singleton created on first use, never destroyed; main
// thread only. The player contest's tables are read the same way (BestUserRewardList).
#pragma once

#include "union/ResultRewardInfo.h"

#include <string>
#include <vector>

namespace Korvane {

struct BetRewardInfo {
    int id = 0;
    std::string desc;
};

class BestUnionRewardList {
public:
    static BestUnionRewardList* instance();

    // Reads both tables unless they are read.
    void init();
    void clear();
    BetRewardInfo getBetRewardInfo(int id) const;
    ResultRewardInfo getResultRewardInfo(int id) const;
    // "type:id:num" entries joined by "|"; an entry short of a number is logged and skipped.
    static std::vector<ItemInfo> parseInfo(const std::string& info);

    bool loaded = false;
    std::vector<BetRewardInfo> betRewards;
    std::vector<ResultRewardInfo> resultRewards;

protected:
    // The contest's two tables.
    BestUnionRewardList(const char* betTable, const char* resultTable, const char* tag);
    void initBetRewardListSheet();
    void initResultRewardListSheet();

private:
    BestUnionRewardList();

    const char* m_betTable = "best_union_bet_reward";
    const char* m_resultTable = "best_union_result_reward";
    const char* m_tag = "BestUnionRewardList";
};

} // namespace Korvane
