// The rows of a history page.
#include "world/HistroyItemListNode.h"

#include "world/HistroyItem.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Stacks the rows of one history page. The page calls setRes and then show, which discards the old
// rows and creates one for each entry.
HistroyItemListNode* HistroyItemListNode::create() {
    auto* node = new HistroyItemListNode();
    return eng::finishCreate(node, node->init());
}

bool HistroyItemListNode::init() {
    if (!eng::Node::init()) return false;
    // The page reads this width to centre the list.
    setContentSize(eng::Size(412, 200));
    return true;
}

void HistroyItemListNode::show() {
    for (HistroyItem* item : m_items)
        item->removeFromParentAndCleanup(true);
    m_items.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        HistroyItem* item = HistroyItem::create();
        if (!item) continue;
        item->setRes(m_entries[i]);
        // Rows hang down from the origin: five stand at 0, -48, -96, -144 and -192. The number of
        // rows isn't limited here; the page passes five at most.
        item->setPosition(0, -HistroyItem::kPitch * static_cast<float>(i));
        addChild(item);
        m_items.push_back(item);
    }
}

} // namespace Korvane
