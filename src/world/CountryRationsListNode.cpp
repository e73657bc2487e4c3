// The daily windows' reward list.
#include "world/CountryRationsListNode.h"

#include "world/CountryRationsItem.h"

#include "engine/FinishCreate.h"

namespace Korvane {

CountryRationsListNode* CountryRationsListNode::create() {
    auto* node = new CountryRationsListNode();
    return eng::finishCreate(node, node->init());
}

CountryRationsItem* CountryRationsListNode::makeItem() {
    return CountryRationsItem::create();
}

void CountryRationsListNode::show() {
    for (CountryRationsItem* item : m_items)
        item->removeFromParentAndCleanup(true);
    m_items.clear();
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        CountryRationsItem* item = makeItem();
        if (!item) continue;
        item->setPosition(static_cast<float>(i % 2) * 130.0f, -36.0f * static_cast<float>(i / 2));
        item->setRes(m_list[i]);
        addChild(item);
        m_items.push_back(item);
    }
}

} // namespace Korvane
