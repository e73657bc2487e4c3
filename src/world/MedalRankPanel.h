// The medal ranking: two rankings by medals, one per tab, with each rank's reward (command 135, every
// ranked player in one page); the player's two own values, the country's cities by type with their
// medal bonus, the cities still open to attack and the country's standing (131); a ranked player's
// card (250) with its visit, duel and add friend (241); and the medal panel. Opened by the HUD with
// tag 3; owned by its parent; main thread only; replies for a destroyed panel are dropped.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/CallbackFriendDelegate.h"
#include "ui/KvPanelV2.h"
#include "union/KvFriendTabDelegate.h"
#include "world/WarRankListDelegate.h"

#include <climits>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class FriendInfo;
class KvFriendDelegate;
class KvTip;
class WarRankListNode;

class MedalRankPanel : public KvPanelV2,
                       public WarRankListDelegate,
                       public KvFriendTabDelegate,
                       public KvHttpPost1Delegate,
                       public CallbackFriendDelegate {
public:
    static constexpr int kTag = 3;

    MedalRankPanel();
    ~MedalRankPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void getPage();
    void initWithFriendInfo();
    // Claims the medal reward (command 118); nothing sends it yet.
    void getRewardHandler();
    // The reward summary of the medals held: "feats" × the sum of each medals row's first reward
    // count, and "world_11" with the number of medals.
    void renderReward();
    // The medal ids the summary counts; nothing fills them yet.
    void setRewardIds(const std::vector<int>& ids) { m_rewardIds = ids; }

    void onButtonClick(KvButton* button) override;
    void onWarRankListSel(WarRankItem* item) override;
    void onFriendTabFight(unsigned int uid) override;
    void onFriendTabVisit(FriendInfo* info) override;
    void onHttpPostBack(PostInfo* info) override;
    void onRelation(relation kind, bool success) override;

    KvButton* getTab(int index) const { return m_tabs[index & 1]; }
    int getSelectedTab() const { return m_selectedTab; }
    int getType() const { return m_type; }
    KvButton* getDailyButton() const { return m_daily; }
    WarRankListNode* getList() const { return m_list; }
    KvTip* getTip() const { return m_tip; }
    FriendInfo* getFriendInfo() const { return m_friendInfo; }
    // The cities of types 4, 3 and 2 and their bonus, in that order.
    eng::LabelTTF* getCityLabel(int index) const { return m_cities[index % 3]; }
    eng::LabelTTF* getPercentLabel(int index) const { return m_percents[index % 3]; }
    eng::LabelTTF* getTotalLabel() const { return m_total; }
    eng::LabelTTF* getOpenCityLabel() const { return m_openCities; }
    eng::Node* getDoneMark() const { return m_done; }
    eng::LabelTTF* getUserLabel(int index) const { return m_user[index & 1]; }
    eng::LabelTTF* getStandingLabel() const { return m_standing; }
    eng::LabelTTF* getRewardLabel() const { return m_reward; }
    const std::vector<int>& getRewardIds() const { return m_rewardIds; }

    KvFriendDelegate* m_friendDelegate = nullptr; // not owned: the HUD

private:
    void buildLowerBlock();
    void showCountry();
    void hideTip();

    KvButton* m_tabs[2] = {nullptr, nullptr}; // children of the content
    int m_selectedTab = 0;
    int m_type = 1;
    int m_pageSize = INT_MAX;
    KvButton* m_daily = nullptr;
    WarRankListNode* m_list = nullptr;
    eng::LabelTTF* m_cities[3] = {nullptr, nullptr, nullptr};
    eng::LabelTTF* m_percents[3] = {nullptr, nullptr, nullptr};
    eng::LabelTTF* m_total = nullptr;
    eng::LabelTTF* m_openCities = nullptr;
    eng::Node* m_done = nullptr; // the tick and its text
    eng::LabelTTF* m_user[2] = {nullptr, nullptr};
    eng::LabelTTF* m_standing = nullptr;
    eng::LabelTTF* m_reward = nullptr; // the reward summary
    std::vector<int> m_rewardIds;
    KvTip* m_tip = nullptr;             // retained from its first use
    FriendInfo* m_friendInfo = nullptr; // retained: the row last opened
};

} // namespace Korvane
