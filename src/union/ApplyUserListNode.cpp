// The applications list.
#include "union/ApplyUserListNode.h"

#include "ui/KvButton.h"
#include "union/ApplyUserItem.h"
#include "union/ApplyUserListDelegate.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Shows a page of applications as child rows and reports presses to the delegate. Each show drops
// the old rows and builds new ones from its own copy of the records, so row pointers taken from
// getItems do not outlast the next show.
ApplyUserListNode* ApplyUserListNode::create() {
    auto* node = new ApplyUserListNode();
    return eng::finishCreate(node, node->init());
}

bool ApplyUserListNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(455, 0));
    return true;
}

void ApplyUserListNode::show(const std::vector<UnionApplyRec>& recs) {
    for (ApplyUserItem* item : m_items)
        item->removeFromParentAndCleanup(true);
    m_items.clear();
    m_recs = recs;
    for (std::size_t i = 0; i < m_recs.size(); ++i) {
        ApplyUserItem* item = ApplyUserItem::create(m_recs[i]);
        if (!item) continue;
        item->setAnchorPoint(eng::Point(0, 1));
        // The list has no height, so rows hang below its origin: tops at 0, -33, -66, with a gap
        // of 5 between rows 28 high. A row that could not be created leaves its place empty.
        item->setPosition(eng::Point(0, -33.0f * static_cast<float>(i)));
        item->getAgreeButton()->m_delegate = this;
        item->getRefuseButton()->m_delegate = this;
        addChild(item);
        m_items.push_back(item);
    }
}

void ApplyUserListNode::onButtonClick(KvButton* button) {
    for (ApplyUserItem* item : m_items) {
        if (button == item->getAgreeButton() || button == item->getRefuseButton()) {
            // Either button finds the row; the second comparison turns it into accept (true) or
            // reject (false).
            if (m_delegate) m_delegate->onApplyUserListSel(item, button == item->getAgreeButton());
            return;
        }
    }
}

} // namespace Korvane
