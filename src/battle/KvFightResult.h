// The box the replay shows over the battlefield when the replay ends or is skipped: victory or
// defeat from the player's side, the names, stars, rewards, gains, experience and losses per army,
// and after a defeat the advice buttons that lead to the features that make the player stronger.
// Its seven buttons report to the replay layer, which owns it for its whole life. All data comes
// from the current battle report. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/LayerColor.h"

#include <vector>

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

class KvButton;
class KvColorLabel;
class KvSprite;

class KvFightResult : public eng::LayerColor, public KvButtonDelegate {
public:
    static constexpr int kStars = 5;
    static constexpr int kRewardLines = 5;
    static constexpr int kArmyLines = 3;

    // Autoreleased; null when init fails.
    static KvFightResult* create();
    ~KvFightResult() override;

    bool init() override;
    // Fills the panel from the report and shows it.
    void showResult();
    void onPackageWithVector(float shift);
    void initRewardListPos();
    // Offers the button when the main task is done.
    void onPackageWithFightRes(unsigned taskId, KvButton* button);
    KvButton* onPackageWihtInit(const char* text);
    void setFailLabel(KvButton* button, int index);
    void setFailLabelPositionY(float shift);
    // Sets the listener of all seven buttons.
    void setButtonDelegate(KvButtonDelegate* delegate);
    void onButtonClick(KvButton* button) override { (void)button; }

    KvButton* getBtnTrain() const { return m_btnTrain; }
    void setBtnTrain(KvButton* button);
    KvButton* getBtnFoster() const { return m_btnFoster; }
    void setBtnFoster(KvButton* button);
    KvButton* getBtnEquip() const { return m_btnEquip; }
    void setBtnEquip(KvButton* button);
    KvButton* getBtnSoul() const { return m_btnSoul; }
    void setBtnSoul(KvButton* button);
    KvButton* getBtnConfigure() const { return m_btnConfigure; }
    void setBtnConfigure(KvButton* button);
    const std::vector<KvButton*>& getBtnArr() const { return m_offered; }
    const std::vector<eng::LabelTTF*>& getFailLabels() const { return m_failLabels; }

    KvButton* getCloseButton() const { return m_close; }
    KvButton* getReplayButton() const { return m_replay; }
    eng::Node* getBox() const { return m_box; }
    KvSprite* getTitle() const { return m_title; }
    KvSprite* getGeneralPicture() const { return m_general; }
    KvSprite* getRewardHeader() const { return m_rewardHeader; }
    KvSprite* getStar(int i) const { return m_stars[i]; }
    KvColorLabel* getArmyLine(int j) const { return m_armyLines[j]; }
    KvColorLabel* getWinnerLine() const { return m_winner; }
    KvColorLabel* getPrestigeLine() const { return m_prestige; }
    KvColorLabel* getCityLine() const { return m_city; }
    KvColorLabel* getRewardLine(int i) const { return m_rewardLines[i]; }
    eng::LabelTTF* getAdviceHeader() const { return m_adviceHeader; }
    // The title frame shown last ("war_re_win.png" or "war_re_fail.png").
    const char* getTitleFrame() const { return m_titleFrame; }
    bool isDefenceWon() const { return m_defenceWon; }

private:
    KvFightResult() = default;
    static void keep(KvButton*& slot, KvButton* button);
    void fillArmies(bool won, bool withLosses);
    void fillGains(bool tribute);

    eng::Node* m_box = nullptr; // child
    KvSprite* m_title = nullptr;
    KvSprite* m_general = nullptr;
    KvSprite* m_rewardHeader = nullptr;
    KvSprite* m_stars[kStars] = {};
    KvColorLabel* m_armyLines[kArmyLines] = {};
    KvColorLabel* m_winner = nullptr;
    KvColorLabel* m_prestige = nullptr;
    KvColorLabel* m_city = nullptr;
    KvColorLabel* m_rewardLines[kRewardLines] = {};
    KvButton* m_close = nullptr;
    KvButton* m_replay = nullptr;
    // Retained through their setters.
    KvButton* m_btnTrain = nullptr;
    KvButton* m_btnFoster = nullptr;
    KvButton* m_btnEquip = nullptr;
    KvButton* m_btnSoul = nullptr;
    KvButton* m_btnConfigure = nullptr;
    std::vector<KvButton*> m_offered;
    std::vector<eng::LabelTTF*> m_failLabels;
    eng::LabelTTF* m_adviceHeader = nullptr;
    int m_adviceShown = 0;
    const char* m_titleFrame = "";
    // Taken from the report when first shown: the report reads 1 afterwards, so a replay's result
    // would otherwise lose that the player was the defender.
    bool m_defenceWon = false;
};

} // namespace Korvane
