// Readers of the quest sheet `main_errand` for the quest models and the tutorial, the names a quest
// target mentions and the line of text that tells a target with its progress. No state: every call
// reads the configuration database again. Main thread only.
#pragma once

#include "model/MainErrandInfo.h"
#include "model/SignInGiftBagInfo.h"

#include <string>
#include <vector>

namespace Korvane {

class GuideConfig {
public:
    // Created on first use, never destroyed.
    static GuideConfig* instance();

    // The row of that quest; e_id 0 and empty texts when there is none.
    MainErrandInfo getMainErrandInfo(unsigned eId) const;
    // The feature ids ('|'-separated `func`, 0 skipped) of the quests before eId, of eId and
    // after, and of eId alone.
    std::vector<int> getUnLockData(int eId) const;
    std::vector<int> getLockData(int eId) const;
    std::vector<int> getCurrentData(int eId) const;
    // The officer quests of that rank, in sheet order.
    std::vector<MainErrandInfo> getOfficerTasks(unsigned needLv) const;

    // One target as a line of text, with "[done/total]" after it where the target type counts;
    // progress -1 shows no count. Unknown types give the empty text.
    std::string getTargetDescribe(const std::vector<int>& target, int progress) const;
    // "[min(progress, total)/total]"; empty for progress -1.
    std::string getProgressStr(int progress, int total) const;

    // Names, empty when there is no such row.
    std::string getBuildName(int id) const;
    std::string getCheckpointName(int id) const;
    std::string getSoldierName(int id) const;
    std::string getSoldierTypeName(int id) const;
    std::string getSkillName(int id) const;
    // The soldier of that science row; 0 when there is none.
    int getSolderByScienceID(int id) const;
    std::string getResourceName(int id) const;
    std::string getEquipName(int id) const;
    std::string getGeneralName(int id) const;
    std::string getOfficerName(int rank) const;
    // The sheet is read but no column of it is used: always the empty record.
    SignInGiftBagInfo getSigInGiftBagInfo(int id) const;

private:
    GuideConfig() = default;
    GuideConfig(const GuideConfig&) = delete;
    GuideConfig& operator=(const GuideConfig&) = delete;
};

} // namespace Korvane
