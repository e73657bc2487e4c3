// The team campaign's player state: which stages were fought and the team being formed. A singleton;
// main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

#include <map>
#include <vector>

namespace Korvane {

class YangSanModelList : public KvHttpPost1Delegate {
public:
    static YangSanModelList* instance();

    bool isFought(int stageId) const;
    void setFought(int stageId, bool fought) { m_fought[stageId] = fought; }
    // User ids of the team members.
    const std::vector<int>& team() const { return m_team; }
    void setTeam(const std::vector<int>& team) { m_team = team; }
    // Every stage's fought flag becomes false and the team is emptied.
    void clearData();

private:
    YangSanModelList() = default;

    std::map<int, bool> m_fought;
    std::vector<int> m_team;
};

} // namespace Korvane
