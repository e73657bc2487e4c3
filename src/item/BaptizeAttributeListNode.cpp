#include "item/BaptizeAttributeListNode.h"

#include "item/BaptizeAttributeItem.h"
#include "item/BaptizeAttributeListDelegate.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"

#include "engine/FinishCreate.h"

namespace Korvane {

BaptizeAttributeListNode* BaptizeAttributeListNode::create() {
    auto* node = new BaptizeAttributeListNode();
    return eng::finishCreate(node, node->init());
}

bool BaptizeAttributeListNode::init() {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0, 1));
    return true;
}

BaptizeAttributeItem* BaptizeAttributeListNode::makeItem() const {
    return BaptizeAttributeItem::create();
}

void BaptizeAttributeListNode::tell(BaptizeAttributeItem* item) {
    if (m_delegate) m_delegate->onBaptizeAttributeListSel(item);
}

void BaptizeAttributeListNode::show() {
    for (BaptizeAttributeItem* item : m_items)
        item->removeFromParent();
    m_items.clear();
    m_checks.clear();
    m_current = nullptr;
    m_index = -1;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        BaptizeAttributeItem* item = makeItem();
        if (!item) continue;
        item->m_index = static_cast<int>(i);
        item->setPosition(eng::Point(0, -pitch() * static_cast<float>(i)));
        item->setRes(m_rows[i]);
        item->getButton()->m_delegate = this;
        addChild(item);
        m_items.push_back(item);
        m_checks.push_back(item->getCheck());
    }
}

void BaptizeAttributeListNode::choose(BaptizeAttributeItem* item) {
    m_current = item;
    m_index = item->m_index;
    for (KvCheckBox* box : m_checks)
        if (box && box->isCheck()) box->setCheck(false);
    if (item->getCheck() && item->getCheck()->isVisible()) item->getCheck()->setCheck(true);
    tell(item);
}

void BaptizeAttributeListNode::onButtonClick(KvButton* button) {
    for (BaptizeAttributeItem* item : m_items) {
        if (button != item->getButton()) continue;
        if (item != m_current && item->isVisible()) choose(item);
        return;
    }
}

void BaptizeAttributeListNode::setChoose(int index) {
    if (index < 0 || m_items.empty()) {
        m_index = -1;
        m_current = nullptr;
        for (KvCheckBox* box : m_checks)
            if (box && box->isCheck()) box->setCheck(false);
        return;
    }
    m_index = index >= static_cast<int>(m_items.size()) ? static_cast<int>(m_items.size()) - 1 : index;
    resetChoose();
}

void BaptizeAttributeListNode::resetChoose() {
    if (m_index < 0 || m_index >= static_cast<int>(m_items.size())) return;
    BaptizeAttributeItem* item = m_items[static_cast<std::size_t>(m_index)];
    if (item != m_current) choose(item);
}

} // namespace Korvane
