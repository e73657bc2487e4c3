/*
 * Adapts the attribute list to batch candidates through two overridden hooks: makeItem supplies
 * the row type, and tell passes the choice to m_batchDelegate.
 */
#include "item/BatchBaptizeAttributeListNode.h"

#include "item/BatchBaptizeAttributeItem.h"
#include "item/BatchBaptizeAttributeListDelegate.h"

#include "engine/FinishCreate.h"

namespace Korvane {

BatchBaptizeAttributeListNode* BatchBaptizeAttributeListNode::create() {
    auto* node = new BatchBaptizeAttributeListNode();
    return eng::finishCreate(node, node->init());
}

BaptizeAttributeItem* BatchBaptizeAttributeListNode::makeItem() const {
    return BatchBaptizeAttributeItem::create();
}

// The downcast relies on makeItem creating nothing but BatchBaptizeAttributeItem rows.
void BatchBaptizeAttributeListNode::tell(BaptizeAttributeItem* item) {
    if (m_batchDelegate)
        m_batchDelegate->onBatchBaptizeAttributeListSel(static_cast<BatchBaptizeAttributeItem*>(item));
}

} // namespace Korvane
