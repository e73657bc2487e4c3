// One rank band of the unification rewards: its ranks ("1", "2-10", "51+") and its reward icons,
// each opening the item's tip. Its origin is the row's top-left corner. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "world/WorldConfigRows.h"

#include "engine/Node.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class RewardItem;

class HistroyAwardItem : public eng::Node, public KvButtonDelegate {
public:
    static constexpr float kPitch = 48;

    static HistroyAwardItem* create();
    bool init() override;
    void setRes(const UnifyAwardInfo& band);
    void onButtonClick(KvButton* button) override;
    // "1", "2-10", "51+": an open band (worst rank 0) gets a "+".
    static std::string rankText(const UnifyAwardInfo& band);

    eng::LabelTTF* getRankLabel() const { return m_rank; }
    const std::vector<RewardItem*>& getItems() const { return m_items; }

private:
    HistroyAwardItem() = default;

    eng::Node* m_background = nullptr; // child
    eng::LabelTTF* m_rank = nullptr;   // child
    std::vector<RewardItem*> m_items;  // children
    float m_middle = 0;
};

} // namespace Korvane
