// The medal panel: the player's standing of the day in the two medal rankings with their rewards,
// the country's cities by type and the medal bonus they give, the day's country task and the claim
// of the day's medal reward (commands 136 and 118). Opened by the medal ranking; owned by its parent;
// main thread only; replies for a destroyed panel are dropped.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "world/WarReplies.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class MedalInfoPanel : public KvPanelV2, public KvHttpPost1Delegate {
public:
    ~MedalInfoPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void renderReward();

    // The medal day of a server time: the day before until 10:00 local time.
    static int medalDay(int serverTime);

    KvButton* getClaimButton() const { return m_claim; }
    eng::LabelTTF* getDateLabel() const { return m_date; }
    // Row 0 is the entry of type 1, row 1 the other.
    eng::LabelTTF* getMedalLabel(int row) const { return m_medal[row & 1]; }
    eng::LabelTTF* getRankLabel(int row) const { return m_rank[row & 1]; }
    eng::LabelTTF* getRewardLabel(int row) const { return m_reward[row & 1]; }
    eng::LabelTTF* getContentLabel(int row) const { return m_content[row & 1]; }
    // The cities of types 4, 3 and 2, in that order.
    eng::LabelTTF* getCityLabel(int index) const { return m_cities[index % 3]; }
    eng::LabelTTF* getBonusLabel() const { return m_bonus; }
    eng::LabelTTF* getTaskLabel() const { return m_task; }
    const std::vector<RewardRankInfo>& getList() const { return m_list; }

private:
    void post(int cmdId);

    KvButton* m_claim = nullptr; // children of the content
    eng::LabelTTF* m_date = nullptr;
    eng::LabelTTF* m_medal[2] = {nullptr, nullptr};
    eng::LabelTTF* m_rank[2] = {nullptr, nullptr};
    eng::LabelTTF* m_reward[2] = {nullptr, nullptr};
    eng::LabelTTF* m_content[2] = {nullptr, nullptr};
    eng::LabelTTF* m_cities[3] = {nullptr, nullptr, nullptr};
    eng::LabelTTF* m_bonus = nullptr;
    eng::LabelTTF* m_task = nullptr;
    std::vector<RewardRankInfo> m_list;
};

} // namespace Korvane
