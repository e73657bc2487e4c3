// The unification announcement over the world map: an animation, then the winning country's banner,
// the unification's leading players (command 141 when asked to fetch them), the rewards of the five
// best rank bands and when the next season starts; its one button leaves the world map. Shown by
// the scene with tag 1; owned by its parent; main thread only; replies for a destroyed panel are
// dropped.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvDialogPanel.h"
#include "world/WorldConfigRows.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvCartoon;
class KvColorLabel;
class RewardListNode;
class WorldUIDelegate;

class ReunifyPanel : public KvDialogPanel, public KvHttpPost1Delegate {
public:
    static constexpr int kTag = 1;
    static constexpr int kRows = 5;
    static constexpr float kFrameDelay = 0.083f;
    static constexpr int kLastFrame = 14;
    static constexpr float kHold = 2;

    ReunifyPanel();
    ~ReunifyPanel() override;
    using KvDialogPanel::init;
    // The next season's start, the winning country and whether to fetch the players; false when the
    // base or its button cannot be built.
    virtual bool init(int time, int country, bool send);
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void mcLastFrame();
    void aniEnd(float dt = 0);
    void setNextDate(int time);
    // The bands by best rank, ascending.
    static bool sortByMinRank(const UnifyAwardInfo& a, const UnifyAwardInfo& b);
    // The bands the reward rows show: by best rank, at most one per row; fewer bands fill fewer rows.
    static std::vector<UnifyAwardInfo> shownBands(std::vector<UnifyAwardInfo> bands);

    int getTime() const { return m_time; }
    int getCountry() const { return m_country; }
    bool getSend() const { return m_send; }
    KvButton* getLeaveButton() const { return m_leaveButton; }
    eng::Node* getContentNode() const { return m_contentNode; }
    KvCartoon* getAnimation() const { return m_animation; }
    eng::LabelTTF* getPlayerLabel(int index) const { return m_players[index % kRows]; }
    // Only the rows that a band fills.
    const std::vector<RewardListNode*>& getRewardRows() const { return m_rewards; }
    const std::string& getDateText() const { return m_dateText; }

    WorldUIDelegate* m_worldDelegate = nullptr; // not owned

private:
    int m_time = 0;
    int m_country = 0;
    bool m_send = false;
    eng::Node* m_contentNode = nullptr; // child
    KvButton* m_leaveButton = nullptr;  // child
    eng::LabelTTF* m_players[kRows] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    std::vector<RewardListNode*> m_rewards;
    KvColorLabel* m_date = nullptr;
    std::string m_dateText;
    KvCartoon* m_animation = nullptr; // child until it has ended
};

} // namespace Korvane
