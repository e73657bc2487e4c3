/*
 * Supplies the talent strip with plain talent items and passes each choice on to the delegate, if
 * one is set.
 */
#include "general/TalentListNode.h"

#include "engine/FinishCreate.h"
#include "general/TalentItem.h"
#include "general/TaletListDelegate.h"

namespace Korvane {

TalentListNode* TalentListNode::create() {
    auto* node = new TalentListNode();
    return eng::finishCreate(node, node->init());
}

TalentItem* TalentListNode::newItem() {
    return TalentItem::create();
}

void TalentListNode::onChosen(TalentItem* item) {
    if (m_delegate) m_delegate->onTalentListSel(item);
}

} // namespace Korvane
