/*
 * Lays out the materials of a cost as a two-column grid and reports which cell was pressed. setRes
 * only stores the list; show drops the old cells and builds new ones, each with its button
 * reporting back to this node.
 */
#include "item/NeedListNode.h"

#include "item/NeedItem.h"
#include "item/NeedListDelegate.h"
#include "ui/KvButton.h"

#include "engine/FinishCreate.h"

namespace Korvane {

NeedListNode* NeedListNode::create() {
    auto* node = new NeedListNode();
    return eng::finishCreate(node, node->init());
}

bool NeedListNode::init() {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0, 1));
    return true;
}

void NeedListNode::setRes(const std::vector<NeedInfo>& materials) {
    m_materials = materials;
}

void NeedListNode::show() {
    for (NeedItem* item : m_items)
        item->removeFromParent();
    m_items.clear();
    // The chosen cell was among those just removed, so the pointer must not outlive them.
    m_current = nullptr;
    for (std::size_t i = 0; i < m_materials.size(); ++i) {
        NeedItem* item = NeedItem::create();
        if (!item) continue;
        item->m_index = static_cast<int>(i);
        // Index 5 lands in column 1, row 2, at (60, -120); y is negative because rows grow
        // downwards from the node's origin.
        item->setPosition(eng::Point(NeedItem::kCell * static_cast<float>(i % 2),
                                     -NeedItem::kCell * static_cast<float>(i / 2)));
        item->getButton()->m_delegate = this;
        item->setRes(m_materials[i]);
        addChild(item);
        m_items.push_back(item);
    }
}

void NeedListNode::onButtonClick(KvButton* button) {
    for (NeedItem* item : m_items) {
        if (item->getButton() != button) continue;
        // Set before the delegate is told, so it can already read getCurrent. The return after the
        // call also keeps the loop from going on over m_items if the delegate calls show.
        m_current = item;
        if (m_delegate) m_delegate->onNeedListSel(item);
        return;
    }
}

} // namespace Korvane
