#include "item/UpStarListNode.h"

#include "item/UpStarItem.h"
#include "item/UpStarListDelegate.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"

#include "engine/FinishCreate.h"

namespace Korvane {

UpStarListNode* UpStarListNode::create() {
    auto* node = new UpStarListNode();
    return eng::finishCreate(node, node->init());
}

bool UpStarListNode::init() {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0, 1));
    return true;
}

void UpStarListNode::show() {
    for (UpStarItem* item : m_items)
        item->removeFromParent();
    m_items.clear();
    m_checks.clear();
    m_current = nullptr;
    m_index = -1;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        UpStarItem* item = UpStarItem::create();
        if (!item) continue;
        item->m_index = static_cast<int>(i);
        item->setPosition(eng::Point(0, -25.0f * static_cast<float>(i)));
        item->setRes(m_entries[i]);
        item->getButton()->m_delegate = this;
        if (item->getStuffButton()) item->getStuffButton()->m_delegate = this;
        addChild(item);
        m_items.push_back(item);
        m_checks.push_back(item->getCheck());
    }
}

void UpStarListNode::choose(UpStarItem* item) {
    m_current = item;
    m_index = item->m_index;
    for (KvCheckBox* box : m_checks)
        if (box && box->isCheck()) box->setCheck(false);
    if (item->getCheck() && item->getCheck()->isVisible()) item->getCheck()->setCheck(true);
    if (m_delegate) m_delegate->onUpStartListSel(item, false);
}

void UpStarListNode::onButtonClick(KvButton* button) {
    for (UpStarItem* item : m_items) {
        if (item->getStuffButton() && button == item->getStuffButton()) {
            if (m_delegate) m_delegate->onUpStartListSel(item, true);
            return;
        }
        if (button != item->getButton()) continue;
        if (item != m_current && item->isVisible()) choose(item);
        return;
    }
}

void UpStarListNode::setChoose(int index) {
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

void UpStarListNode::resetChoose() {
    if (m_index < 0 || m_index >= static_cast<int>(m_items.size())) return;
    UpStarItem* item = m_items[static_cast<std::size_t>(m_index)];
    if (item != m_current) choose(item);
}

} // namespace Korvane
