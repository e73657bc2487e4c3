// The daily windows' reward list.
#include "world/CountryRationsListNode.h"

#include "world/CountryRationsItem.h"
#include "world/WorldArt.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

#include <algorithm>

namespace Korvane {

// Turns the stored list into a two-column grid of child cells, which show rebuilds from scratch.
// setList only stores the items, so show has to follow for a change to appear. Cells come from
// makeItem, which a subclass can override.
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
    // Two columns: as many rows as the screen holds.
    const std::size_t rows =
        WorldArt::shownOnScreen((m_list.size() + 1) / 2, 36, eng::Director::instance()->getWinSize().height,
                                "CountryRationsListNode");
    // An odd list leaves the last row half full: 5 items need 3 rows, and the minimum keeps the
    // loop from reading a sixth.
    const std::size_t count = std::min(m_list.size(), rows * 2);
    for (std::size_t i = 0; i < count; ++i) {
        CountryRationsItem* item = makeItem();
        if (!item) continue;
        // Fills left to right, then down: i = 3 gives column 1 of row 1, at (130, -36).
        item->setPosition(static_cast<float>(i % 2) * 130.0f, -36.0f * static_cast<float>(i / 2));
        item->setRes(m_list[i]);
        addChild(item);
        m_items.push_back(item);
    }
}

} // namespace Korvane
