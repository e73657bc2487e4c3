// The arena panel, the arena scene's only screen: the ladder the player may challenge with his own
// row, the podium of the top three, his rank and wins, the fights left today (free and purchasable),
// the challenge cooldown, the day reward with its claim, and the log of past fights that slides in
// from the left and offers replays. It loads the arena (237) when built; presses go to the scene
// through the three arena interfaces. Owned by the scene; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/ItemInfo.h"
#include "ui/KvDialogPanel.h"
#include "union/SportsInfos.h"

#include <cstdint>
#include <vector>

namespace eng {
class LabelBMFont;
class LabelTTF;
} // namespace eng

namespace Korvane {

class KvCartoon;
class KvClipLayer;
class KvShadowLabel;
class SportsListNode;
class SportsLogNode;
class SportsPanelDelegate;

class SportsPanel : public KvDialogPanel, public KvHttpPost1Delegate {
public:
    static constexpr int kShownRows = 7;

    SportsPanel();
    ~SportsPanel() override;

    bool init() override;
    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;

    void getSportsInfo();
    void getRewardClickHandler();
    void setFightCD(int end);
    void updateCanCount();
    void render();
    void updateCount();
    void updateList();
    void updateLog();
    void updateTop();
    void renderFightCD();
    void logHandler();

    eng::Node* getContent() const { return m_content; }
    SportsListNode* getListNode() const { return m_listNode; }
    SportsLogNode* getLogNode() const { return m_logNode; }
    KvButton* getBackButton() const { return m_backButton; }
    KvButton* getLogButton() const { return m_logButton; }
    KvButton* getClaimButton() const { return m_claimButton; }
    KvClipLayer* getLogClip() const { return m_logClip; }
    bool isLogShown() const { return m_logShown; }
    eng::LabelTTF* getCooldownLabel() const { return m_cooldownLabel; }
    eng::LabelTTF* getWinsLabel() const { return m_winsLabel; }
    eng::LabelTTF* getFreeLabel() const { return m_freeLabel; }
    eng::LabelTTF* getBuyLabel() const { return m_buyLabel; }
    eng::LabelTTF* getRewardLabel() const { return m_rewardLabel; }
    eng::LabelBMFont* getRankLabel() const { return m_rankLabel; }
    KvShadowLabel* getPodiumLabel(int index) const {
        return index >= 0 && index < 3 ? m_podium[index] : nullptr;
    }
    int getFightCD() const { return m_fightCD; }
    int getRanking() const { return m_ranking; }
    const std::vector<ItemInfo>& getDayRewards() const { return m_dayRewards; }

    SportsPanelDelegate* m_delegate = nullptr; // not owned: the scene

private:
    void tick(float dt);
    void logMoveFinish();
    eng::LabelTTF* addCaptionValue(const char* key, const eng::Point& at);

    eng::Node* m_content = nullptr;   // child
    KvButton* m_backButton = nullptr; // descendant
    KvButton* m_logButton = nullptr;  // descendant
    KvClipLayer* m_logClip = nullptr; // descendant
    bool m_logShown = false;
    int m_fightCD = 0;
    eng::LabelTTF* m_cooldownLabel = nullptr; // descendants
    eng::LabelTTF* m_winsLabel = nullptr;
    eng::LabelTTF* m_freeLabel = nullptr;
    eng::LabelTTF* m_buyLabel = nullptr;
    eng::LabelTTF* m_rewardLabel = nullptr;
    eng::LabelBMFont* m_rankLabel = nullptr;
    KvShadowLabel* m_podium[3] = {};
    KvCartoon* m_podiumCartoons[3] = {};
    SportsListNode* m_listNode = nullptr; // descendant
    SportsLogNode* m_logNode = nullptr;   // descendant
    std::vector<SportsListInfo> m_list;
    std::vector<SportsLogInfo> m_log;
    std::vector<SportsListInfo> m_top;
    KvButton* m_claimButton = nullptr; // descendant
    int m_ranking = 0;
    int m_winNum = 0;
    int m_freePerDay = 0;
    int m_used = 0;
    int m_purchasable = 0;
    std::int16_t m_freeLeft = 0;
    std::vector<ItemInfo> m_dayRewards;
};

} // namespace Korvane
