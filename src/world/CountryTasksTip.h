// The daily country task of the national war: the city the country is to take, the task's time
// window (its start hour, or its countdown while it runs) and its reward, with a button that
// collects the reward once the task is done and the window is over (command 116). It loads the task
// itself (command 133). Nothing opens it yet. Owned by its parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/ItemInfo.h"
#include "ui/KvPanelV2.h"
#include "world/CountryDailyReplies.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class TaskResItemListNode;

class CountryTasksTip : public KvPanelV2, public KvHttpPost1Delegate {
public:
    CountryTasksTip();
    ~CountryTasksTip() override;

    using KvPanelV2::init;
    // False when the panel base fails.
    bool init() override;
    void onButtonClick(KvButton* button) override;
    virtual void onHttpPostBack(PostInfo* info) override;

    void getRewardHandler();
    void getCountryTaskFinish(const RspGetCountryTask& task);
    // One second of the running window's countdown.
    void updateTime(float dt);

    bool isRunning() const { return m_running; }
    int getRemaining() const { return m_remaining; }
    KvButton* getRewardButton() const { return m_rewardButton; }
    eng::Node* getStartGroup() const { return m_startGroup; }
    eng::Node* getRunningGroup() const { return m_runningGroup; }
    eng::LabelTTF* getStartLabel() const { return m_startLabel; }
    eng::LabelTTF* getCountdownLabel() const { return m_countdownLabel; }
    eng::LabelTTF* getTaskLabel() const { return m_taskLabel; }
    eng::LabelTTF* getCityLabel() const { return m_cityLabel; }
    eng::Node* getCityNode() const { return m_cityNode; }
    const std::vector<ItemInfo>& getRewards() const { return m_rewards; }
    TaskResItemListNode* getRewardList() const { return m_rewardList; }

private:
    void initWindow();
    // The groups and the reward button for the window's state and the last task.
    void renderState();

    KvButton* m_rewardButton = nullptr; // children of the content
    eng::Node* m_startGroup = nullptr;
    eng::Node* m_runningGroup = nullptr;
    eng::LabelTTF* m_startLabel = nullptr;     // child of the start group
    eng::LabelTTF* m_countdownLabel = nullptr; // child of the running group
    eng::LabelTTF* m_taskLabel = nullptr;
    eng::LabelTTF* m_cityLabel = nullptr;
    eng::Node* m_cityNode = nullptr;
    TaskResItemListNode* m_rewardList = nullptr;
    std::vector<ItemInfo> m_rewards;
    RspGetCountryTask m_task;
    bool m_taskLoaded = false;
    bool m_running = false;
    int m_cityId = 0;
    int m_remaining = 0;
};

} // namespace Korvane
