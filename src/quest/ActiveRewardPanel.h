// The event-reward window of one cumulative event: gold spent (type 1), gold paid (2), single
// payments (3) or the five count events on tabs (10 to 14). Each tier of the event is not reached,
// claimable or claimed by the reward model's counters (type 3: by its own field of the model's state
// text); the model's load replies rebuild the list. Each tab shows its own event's texts and tiers.
// Owned by its parent; main thread only.
#pragma once

#include "model/ARewardModelListDelegate.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class ActiveRewardList;
class ActivityInfo;

class ActiveRewardPanel : public KvPanelV2, public ARewardModelListDelegate {
public:
    static constexpr int kTabs = 5;
    static constexpr int kFirstTabType = 10;

    ActiveRewardPanel() = default;
    ~ActiveRewardPanel() override;
    using KvPanelV2::init;
    bool init() override;

    void onButtonClick(KvButton* button) override;
    void onClose() override;
    void loadARewardList() override;
    virtual int getRewardType() const { return m_rewardType; }
    // The reward type shown; set before init.
    virtual void setRewardType(int type) { m_rewardType = type; }
    void setPostData(int command, int grade);

    ActiveRewardList* getList() const { return m_list; }
    eng::LabelTTF* getProgressLabel() const { return m_progressLabel; }
    eng::LabelTTF* getTimeLabel() const { return m_timeLabel; }
    eng::LabelTTF* getContentLabel() const { return m_contentLabel; }
    const std::vector<KvButton*>& getTabs() const { return m_tabs; }
    int getSelectedTab() const { return m_selectedTab; }

private:
    static bool isTabType(int type) { return type >= kFirstTabType && type < kFirstTabType + kTabs; }
    // The event of the current type's event id, or null.
    ActivityInfo* currentEvent() const;
    void showEvent();
    void buildTabs();
    void sendLoad();
    void stopListening();

    int m_rewardType = 1;
    ActiveRewardList* m_list = nullptr;
    eng::LabelTTF* m_progressLabel = nullptr;
    eng::LabelTTF* m_timeLabel = nullptr;
    eng::LabelTTF* m_contentLabel = nullptr;
    std::vector<KvButton*> m_tabs;
    int m_selectedTab = 0;
};

} // namespace Korvane
