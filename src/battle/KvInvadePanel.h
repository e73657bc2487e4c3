// The barbarian invasion's screen inside its scene: the wave to fight next with its rewards, the
// attempts left today, the player's rank, the three players who fought last, and the buttons to
// fight, scout the wave, see the ranking and see or claim the ranking reward. Its texts come from
// the stage model's invasion record (command 228); a fight goes to the scene (the delegate, not
// owned). Main thread only.
#pragma once

#include "battle/KvInvadeTipDelegate.h"
#include "model/StageAward.h"
#include "model/StageModelListDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogPanelDelegate.h"

#include "engine/Node.h"

#include <string>
#include <vector>

namespace eng {
class LabelBMFont;
class LabelTTF;
} // namespace eng

namespace Korvane {

class KvButton;
class KvColorLabel;
class KvColorShadowLabel;
class KvInvadeAward;
class KvInvadePanelDelegate;
class KvInvadeTip;
class KvLightButton;
struct InvadeModel;

class KvInvadePanel : public eng::Node,
                      public KvButtonDelegate,
                      public KvInvadeTipDelegate,
                      public KvDialogPanelDelegate,
                      public StageModelListDelegate {
public:
    static constexpr int kLatest = 3;
    static constexpr int kRanked = 100;

    // Autoreleased; null when init fails.
    static KvInvadePanel* create();
    ~KvInvadePanel() override;

    bool init() override;
    // The scene's loading or entering is over: the record is asked for.
    void onLoadOver();
    void openTip();
    // The reward entries of the current wave and the reward line.
    void changeInvade();

    void onButtonClick(KvButton* button) override;
    void onInvadeTipFight() override;
    void onDialogPanelClose(KvDialogPanel* panel) override;
    void getUserInvadeBack() override;
    void invadeRankBack() override;
    void doGetInvadeRankBack() override;

    // The rank as the panels show it: unranked, beyond the ranked, or the place.
    static std::string rankText(int rank);
    // Attempts left today: the daily number and the VIP's bought ones less those used; never below 0.
    static int attemptsLeft(const InvadeModel& record);

    KvButton* getFightButton() const { return m_fight; }
    KvButton* getScoutsButton() const { return m_scouts; }
    KvButton* getRankButton() const { return m_rankButton; }
    KvLightButton* getRewardButton() const { return m_reward; }
    KvColorLabel* getEnemyScore() const { return m_enemyScore; }
    KvColorShadowLabel* getLatest(int i) const { return m_latest[i]; }
    KvColorLabel* getAttempts() const { return m_attempts; }
    KvColorLabel* getRewardText() const { return m_rewardText; }
    KvColorLabel* getRankLabel() const { return m_rank; }
    eng::LabelTTF* getRewardState() const { return m_rewardState; }
    eng::LabelBMFont* getWaveLabel() const { return m_wave; }
    KvInvadeTip* getTip() const { return m_tip; }
    KvInvadeAward* getAwardPanel() const { return m_award; }
    const std::vector<StageAward>& getAwards() const { return m_awards; }

    KvInvadePanelDelegate* m_delegate = nullptr; // not owned

private:
    KvInvadePanel() = default;
    void setRewardLight(bool on);

    KvButton* m_fight = nullptr;          // child
    KvLightButton* m_reward = nullptr;    // child
    KvColorLabel* m_ourScore = nullptr;   // child
    KvColorLabel* m_enemyScore = nullptr; // child
    KvButton* m_scouts = nullptr;         // child
    eng::LabelBMFont* m_wave = nullptr;   // child
    InvadeModel* m_record = nullptr;      // the stage model's
    std::vector<StageAward> m_awards;
    KvColorShadowLabel* m_latest[kLatest] = {nullptr, nullptr, nullptr}; // children
    KvColorLabel* m_attempts = nullptr;                                  // child
    KvColorLabel* m_rewardText = nullptr;                                // child
    KvColorLabel* m_rank = nullptr;                                      // child
    KvButton* m_rankButton = nullptr;                                    // child
    eng::LabelTTF* m_rewardState = nullptr;                              // child
    KvInvadeTip* m_tip = nullptr;                                        // retained, made on first use
    KvInvadeAward* m_award = nullptr;                                    // open reward panel, not owned
};

} // namespace Korvane
