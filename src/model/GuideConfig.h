// Readers of the quest sheet `main_errand` for the quest models and the tutorial. Stateless; main
// thread only.
#pragma once

#include "model/MainErrandInfo.h"

#include <vector>

namespace Korvane {

class GuideConfig {
public:
    // The row of that quest; e_id 0 and empty texts when there is none.
    static MainErrandInfo getMainErrandInfo(unsigned eId);
    // The feature ids ('|'-separated `func`, 0 skipped) of the quests before eId, of eId and
    // after, and of eId alone.
    static std::vector<int> getUnLockData(int eId);
    static std::vector<int> getLockData(int eId);
    static std::vector<int> getCurrentData(int eId);
};

} // namespace Korvane
