// The tip of a daily activity chest: the points it needs, up to four reward lines and either the
// claim button or a state text (points still needed, claimed today). Main thread only.
#pragma once

#include "model/StageAward.h"
#include "quest/Everyaward.h"
#include "ui/KvTip.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvColorLabel;
class KvSprite;

class KvActiveTip : public KvTip {
public:
    static constexpr std::size_t kLines = 4;

    static KvActiveTip* create();
    bool init();
    void setDatas(const Everyaward& tier);
    // The named rewards of a tier's text; entries whose item has no name are left out.
    static void getAwardList(const Everyaward& tier, std::vector<StageAward>& rewards);

    const Everyaward& getTier() const { return m_tier; }
    const std::vector<StageAward>& getRewards() const { return m_rewards; }
    KvButton* getClaimButton() const { return m_claimButton; }
    eng::LabelTTF* getStateLabel() const { return m_stateLabel; }
    eng::LabelTTF* getPointsLabel() const { return m_pointsLabel; }
    KvColorLabel* getLine(std::size_t i) const { return m_lines[i]; }

private:
    KvActiveTip() = default;

    Everyaward m_tier;
    std::vector<StageAward> m_rewards;
    KvSprite* m_box = nullptr;
    eng::LabelTTF* m_pointsLabel = nullptr;
    KvColorLabel* m_lines[kLines] = {};
    KvButton* m_claimButton = nullptr;
    eng::LabelTTF* m_stateLabel = nullptr;
};

} // namespace Korvane
