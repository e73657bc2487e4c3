/*
 * Adapts the shared talent strip to IconItem: it supplies the items and forwards a choice to the
 * listener, if one is set.
 */
#include "general/IconListNode.h"

#include "engine/FinishCreate.h"
#include "general/IconItem.h"
#include "general/IconListDelegate.h"

namespace Korvane {

IconListNode* IconListNode::create() {
    auto* node = new IconListNode();
    return eng::finishCreate(node, node->init());
}

// The cast holds because newItem makes nothing but IconItem.
IconItem* IconListNode::getSelected() const {
    return static_cast<IconItem*>(chosen());
}

TalentItem* IconListNode::newItem() {
    return IconItem::create();
}

void IconListNode::onChosen(TalentItem* item) {
    if (m_listener) m_listener->onIconListSel(static_cast<IconItem*>(item));
}

} // namespace Korvane
