// The reward row of an event.
#include "quest/ActivityRwListNode.h"

#include "frame/KvRCManager.h"
#include "model/ItemHelpers.h"
#include "quest/ActivityRwItem.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Lays an event's rewards out in a row: setRes() only stores the list, and show() rebuilds the
// child items from it, so a new list is seen after the next show(). The pictures are cached with
// the row as their owner, which the destructor uses to release them.
ActivityRwListNode* ActivityRwListNode::create() {
    auto* node = new ActivityRwListNode();
    return eng::finishCreate(node, node->init());
}

ActivityRwListNode::~ActivityRwListNode() {
    KvRCManager::releaseResources(this, false);
}

bool ActivityRwListNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(281, 63));
    return true;
}

void ActivityRwListNode::show() {
    for (ActivityRwItem* item : m_items)
        item->removeFromParent();
    m_items.clear();
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        const std::string pic = getItemPic(m_list[i]);
        if (!pic.empty()) KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        ActivityRwItem* item = ActivityRwItem::create();
        // Positions come from i, so an item that can't be made leaves its place empty: the item at
        // index 2 still stands at x 156.
        if (!item) continue;
        item->setAnchorPoint(eng::Point(0, 1));
        item->setPosition(78 * static_cast<float>(i), 0);
        item->setRes(m_list[i]);
        addChild(item);
        m_items.push_back(item);
    }
}

} // namespace Korvane
