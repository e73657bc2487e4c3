/*
 * Shows attributes as rows of which one can be chosen. setRes just stores the data; show builds
 * the row nodes from it and registers them with m_choice. Clicks arrive in onButtonClick, go to
 * m_choice, and come back through its onChoose callback to tell, which informs the delegate.
 */
#include "item/BaptizeAttributeListNode.h"

#include "item/BaptizeAttributeItem.h"
#include "item/BaptizeAttributeListDelegate.h"
#include "ui/KvButton.h"

#include "engine/FinishCreate.h"

namespace Korvane {

BaptizeAttributeListNode* BaptizeAttributeListNode::create() {
    auto* node = new BaptizeAttributeListNode();
    return eng::finishCreate(node, node->init());
}

bool BaptizeAttributeListNode::init() {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0, 1));
    // Goes through the virtual tell, so a derived list can inform a delegate of its own.
    m_choice.onChoose = [this](BaptizeAttributeItem* item) { tell(item); };
    return true;
}

BaptizeAttributeItem* BaptizeAttributeListNode::makeItem() const {
    return BaptizeAttributeItem::create();
}

void BaptizeAttributeListNode::tell(BaptizeAttributeItem* item) {
    if (m_delegate) m_delegate->onBaptizeAttributeListSel(item);
}

void BaptizeAttributeListNode::show() {
    m_choice.clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        BaptizeAttributeItem* item = makeItem();
        // A row that cannot be made is skipped, but the others keep their index in the data and
        // their place, so m_index still names the right attribute.
        if (!item) continue;
        item->m_index = static_cast<int>(i);
        // Rows run downwards from the node's origin: with a pitch of 25, row 3 sits at y -75.
        item->setPosition(eng::Point(0, -pitch() * static_cast<float>(i)));
        item->setRes(m_rows[i]);
        item->getButton()->m_delegate = this;
        addChild(item);
        m_choice.add(item);
    }
}

void BaptizeAttributeListNode::onButtonClick(KvButton* button) {
    m_choice.press(button);
}

void BaptizeAttributeListNode::setChoose(int index) {
    m_choice.setChoose(index);
}

void BaptizeAttributeListNode::resetChoose() {
    m_choice.resetChoose();
}

} // namespace Korvane
