// The corps view of the team page: the selected member's army, the stage's rewards, the auto-fight
// box and the invite, leave and fight buttons, shown to the leader or not.
#pragma once

#include "model/StageAward.h"
#include "model/reward.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvButtonDelegate;
class KvCheckBox;
class KvStageAwardItem;
class CropModel;
struct YangSanModel;

class KvYangSanDisplay : public eng::Node {
public:
    // Autoreleased; null when the view cannot be built. The buttons report to buttons.
    static KvYangSanDisplay* create(KvButtonDelegate* buttons);
    using eng::Node::init;
    bool init(KvButtonDelegate* buttons);
    void setRes(const CropModel* slot);
    // The stage's rewards, and the buttons the leader gets or a member lacks.
    void setDatas(YangSanModel* stage);
    // Appends the shown rewards to a battle report's list.
    void copyRewardList(std::vector<reward>& list) const;

    const CropModel* getRes() const { return m_res; }
    const std::vector<StageAward>& getRewardList() const { return m_rewards; }
    KvButton* getInviteButton() const { return m_invite; }
    KvButton* getLeaveButton() const { return m_leave; }
    KvButton* getFightButton() const { return m_fight; }
    KvCheckBox* getAutoFight() const { return m_autoFight; }
    const std::vector<eng::Node*>& getSoldierFigures() const { return m_soldierFigures; }
    eng::Node* getGeneralFigure() const { return m_generalFigure; }
    const std::vector<KvStageAwardItem*>& getRewardItems() const { return m_rewardItems; }
    static constexpr int kSoldierFigures = 30;

private:
    KvYangSanDisplay() = default;
    ~KvYangSanDisplay() override;
    // A standing figure of the animation in place of old (null: a new one at `at`); an animation the
    // caches lack leaves an empty node.
    eng::Node* makeFigure(const std::string& name, int kind, eng::Node* old, const eng::Point& at);

    KvButton* m_invite = nullptr;                 // child
    KvButton* m_leave = nullptr;                  // child
    KvButton* m_fight = nullptr;                  // child
    KvCheckBox* m_autoFight = nullptr;            // child
    const CropModel* m_res = nullptr;             // the model's slot
    eng::Node* m_rewardBox = nullptr;             // child
    std::vector<KvStageAwardItem*> m_rewardItems; // children of the reward box
    std::vector<eng::Node*> m_soldierFigures;     // children
    eng::Node* m_generalFigure = nullptr;         // child
    std::string m_soldierAnimation;
    std::string m_generalAnimation;
    std::vector<StageAward> m_rewards;
};

} // namespace Korvane
