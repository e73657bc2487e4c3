/*
 * Lays out the trader's goods as a grid of TraderItem rows. setRes() only stores the goods; show()
 * then discards the old rows and builds new ones.
 */
#include "item/TraderListNode.h"

#include "engine/FinishCreate.h"
#include "frame/KvRCManager.h"
#include "item/TraderItem.h"
#include "model/ItemHelpers.h"

namespace Korvane {

TraderListNode* TraderListNode::create() {
    auto* node = new TraderListNode();
    return eng::finishCreate(node, node->init());
}

TraderListNode::~TraderListNode() {
    KvRCManager::releaseResources(this, false);
}

bool TraderListNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(370, 210));
    return true;
}

void TraderListNode::show() {
    for (TraderItem* item : m_items)
        item->removeFromParent();
    m_items.clear();
    for (std::size_t i = 0; i < m_goods.size(); ++i) {
        const std::string pic = getItemPic(ItemInfo{m_goods[i].type, m_goods[i].id, m_goods[i].count, 0});
        // Cached under this node, so the destructor's release covers it.
        if (!pic.empty()) KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        TraderItem* item = TraderItem::create();
        if (!item) continue;
        item->setAnchorPoint(eng::Point(0, 1));
        // Columns are 137 px apart and rows 100 px, going down: index 4 lands at (137, -100). A
        // row that could not be created leaves its cell empty.
        item->setPosition(static_cast<float>(i % 3) * (41 + 96), -static_cast<float>(i / 3) * 100);
        item->setRes(m_goods[i]);
        addChild(item);
        m_items.push_back(item);
    }
}

} // namespace Korvane
