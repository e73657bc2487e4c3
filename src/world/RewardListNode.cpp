// A row of reward icons.
#include "world/RewardListNode.h"

#include "world/RewardItem.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Lays reward icons out in one row; setRes removes the old icons before it builds the new ones.
RewardListNode* RewardListNode::create() {
    auto* node = new RewardListNode();
    return eng::finishCreate(node, node->init());
}

void RewardListNode::setRes(const std::vector<ItemInfo>& items) {
    for (RewardItem* item : m_items)
        item->removeFromParentAndCleanup(true);
    m_items.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        RewardItem* item = RewardItem::create(items[i]);
        if (!item) continue;
        // Placed by item index, at 0, 50, 100, so an icon that could not be created leaves a gap.
        item->setPosition(kPitch * static_cast<float>(i), 0);
        addChild(item);
        m_items.push_back(item);
    }
}

} // namespace Korvane
