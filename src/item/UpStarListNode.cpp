/*
 * Builds one row node per entry and turns button presses into delegate calls. A press on a
 * material box is reported directly with material true. Other presses go to the shared choice
 * helper, whose callback reports the chosen row with material false. Entries are stored first and
 * become rows only when show runs.
 */
#include "item/UpStarListNode.h"

#include "item/UpStarItem.h"
#include "item/UpStarListDelegate.h"
#include "ui/KvButton.h"

#include "engine/FinishCreate.h"

namespace Korvane {

UpStarListNode* UpStarListNode::create() {
    auto* node = new UpStarListNode();
    return eng::finishCreate(node, node->init());
}

bool UpStarListNode::init() {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0, 1));
    m_choice.onChoose = [this](UpStarItem* item) {
        if (m_delegate) m_delegate->onUpStartListSel(item, false);
    };
    return true;
}

void UpStarListNode::show() {
    m_choice.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        UpStarItem* item = UpStarItem::create();
        if (!item) continue;
        item->m_index = static_cast<int>(i);
        item->setPosition(eng::Point(0, -25.0f * static_cast<float>(i)));
        item->setRes(m_entries[i]);
        item->getButton()->m_delegate = this;
        if (item->getStuffButton()) item->getStuffButton()->m_delegate = this;
        addChild(item);
        m_choice.add(item);
    }
}

// The material boxes are tested first and end the search, so pressing one leaves the chosen row as
// it is.
void UpStarListNode::onButtonClick(KvButton* button) {
    for (UpStarItem* item : m_choice.rows()) {
        if (!item->getStuffButton() || button != item->getStuffButton()) continue;
        if (m_delegate) m_delegate->onUpStartListSel(item, true);
        return;
    }
    m_choice.press(button);
}

void UpStarListNode::setChoose(int index) {
    m_choice.setChoose(index);
}

void UpStarListNode::resetChoose() {
    m_choice.resetChoose();
}

} // namespace Korvane
