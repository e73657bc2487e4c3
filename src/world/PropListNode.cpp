// The column of war-prop grids.
#include "world/PropListNode.h"

#include "ui/KvButton.h"
#include "world/PropItem.h"
#include "world/PropListDelegate.h"
#include "world/WorldArt.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

namespace Korvane {

// Turns a list of grid data into a column of PropItem children and routes their taps. show builds
// the items and makes this node the delegate of their buttons; onButtonClick finds the item that
// owns the tapped button, records it and passes it on. The selection is held both as a pointer and
// as an index, and selectItem goes by the index.
PropListNode* PropListNode::create() {
    auto* node = new PropListNode();
    return eng::finishCreate(node, node->init());
}

void PropListNode::show(const std::vector<PropData>& list) {
    m_list = list;
    // The old items are about to be removed, so the pointer must not outlive them. As only the
    // index stays, setSelectIndex with that same index notifies the delegate again after a
    // rebuild.
    m_selected = nullptr;
    for (PropItem* item : m_items)
        if (item->getParent()) item->removeFromParentAndCleanup(true);
    m_items.clear();
    const std::size_t count = WorldArt::shownOnScreen(
        m_list.size(), kPitch, eng::Director::instance()->getWinSize().height, "PropListNode");
    for (std::size_t i = 0; i < count; ++i) {
        PropItem* item = PropItem::create();
        if (!item) continue;
        item->index = static_cast<int>(i);
        item->setRes(m_list[i]);
        item->setAnchorPoint(eng::Point(0, 0));
        // Rows run down from the node's origin: item 0 at y 0, item 1 at -32, item 3 at -96.
        item->setPosition(0, -kPitch * static_cast<float>(i));
        item->getButton()->m_delegate = this;
        addChild(item);
        m_items.push_back(item);
    }
}

void PropListNode::onButtonClick(KvButton* button) {
    PropItem* hit = nullptr;
    for (PropItem* item : m_items)
        if (item->getButton() == button) hit = item;
    if (!hit) return;
    if (hit != m_selected) {
        m_selected = hit;
        m_selectedIndex = hit->index;
    }
    // A repeated tap on the selected grid still reaches the delegate, whereas setSelectIndex
    // returns early for it.
    if (m_delegate) m_delegate->onPropListDelegateListSel(hit);
}

PropItem* PropListNode::selectItem() const {
    if (m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_items.size())) return nullptr;
    return m_items[static_cast<std::size_t>(m_selectedIndex)];
}

void PropListNode::setSelectIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) return;
    PropItem* item = m_items[static_cast<std::size_t>(index)];
    if (item == m_selected) return;
    m_selected = item;
    m_selectedIndex = index;
    if (m_delegate) m_delegate->onPropListDelegateListSel(item);
}

} // namespace Korvane
