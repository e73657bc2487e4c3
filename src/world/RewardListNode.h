// A row of reward icons 50 points apart, from the row's origin. Its icons report to nobody. Main
// thread only.
#pragma once

#include "model/ItemInfo.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class RewardItem;

class RewardListNode : public eng::Node {
public:
    static constexpr float kPitch = 50;

    static RewardListNode* create();
    // Replaces the icons.
    void setRes(const std::vector<ItemInfo>& items);

    const std::vector<RewardItem*>& getItems() const { return m_items; }

private:
    RewardListNode() = default;

    std::vector<RewardItem*> m_items; // children
};

} // namespace Korvane
