// The union contest's main window: the entry requirement, the week's nine stages with a marker on
// the running one, and the sign-up, bracket and reward buttons as the server's view and the stage
// allow; it opens the rules and the bracket and passes a fight picked there up to the scene. It asks
// for its view once shown and follows every stage change the player state reports. Owned by the
// contest scene; main thread only. The player contest's panel is the same body with the player
// contest's values (ContestKind).
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/ItemInfo.h"
#include "model/UserDataDelegate.h"
#include "ui/KvPanelV2.h"
#include "union/ContestKind.h"
#include "union/FightPanelDelegate.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
class LabelTTF;
} // namespace eng

namespace Korvane {

class BestPanelDelegate;
class MatchPanel;

class BestUnionPanel : public KvPanelV2,
                       public FightPanelDelegate,
                       public KvHttpPost1Delegate,
                       public UserDataDelegate {
public:
    static constexpr int kRewardTag = 1;

    explicit BestUnionPanel(const ContestKind& kind = ContestKind::unionContest());
    ~BestUnionPanel() override;

    bool init() override;
    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;
    void onClose() override;
    virtual void onHttpPostBack(PostInfo* info) override;
    void onFightPanelSel(WarInfo fight) override;
    void onUserDataSel() override;

    void openMatch(int page, bool withoutAnimation);
    int page() const;
    const std::string& viewStatus() const { return m_viewStatus; }
    void updateKnockoutShow() {}
    void updateBetShow() {}
    void updateStatusBar();
    void updateJoinShow();
    void resetShow();
    void rewardHandler();
    void showRewardAlert();
    // The text of the reward summary, one line for each kind of reward received.
    std::string rewardText() const;
    MatchPanel* getMatchPanel() const;

    KvButton* rulesButton = nullptr; // descendants
    eng::LabelTTF* requirementLabel = nullptr;
    std::vector<eng::LabelTTF*> stageLabels;
    eng::Node* stageMarker = nullptr;
    KvButton* joinButton = nullptr;
    KvButton* matchButton = nullptr;
    KvButton* rewardButton = nullptr;
    MatchPanel* matchPanel = nullptr; // retained while kept
    int joinStatus = 0;
    int isCan = 0;
    int isOwner = 0;
    int hasBetReward = 0;
    int hasResultReward = 0;
    std::vector<ItemInfo> betRewardList;
    std::vector<ItemInfo> resultRewardList;
    std::string betUnionName;
    int resultPrestige = 0;
    int resultRank = 32;
    int expectedReplies = 0;
    int receivedReplies = 0;
    bool noAnimation = false;
    int returnPage = 1;
    BestPanelDelegate* bestPanelDelegate = nullptr;   // not owned: the scene
    FightPanelDelegate* fightPanelDelegate = nullptr; // not owned: the scene

private:
    void updateShow(eng::Dictionary* reply);
    void setViewStatus(const char* key);
    void joinShow();
    void knockoutShow();
    void matchShow();
    void betShow();
    void updateMatchShow();
    void getHaveReward();
    void getHaveRewardFinish();
    void countReply();
    void showBracket(eng::Dictionary* member);

    const ContestKind& m_kind;
    std::string m_viewStatus;
};

} // namespace Korvane
