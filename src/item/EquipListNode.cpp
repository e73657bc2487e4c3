/*
 * Turns the stored pieces into a row of cells and reports the chosen one to a single delegate.
 * Pieces must be set before show, and show must run before a choice, since it creates the cells.
 * Taps and choices by index both end in choose, which moves the frame and then calls the delegate.
 */
#include "item/EquipListNode.h"

#include "item/EquipItem.h"
#include "item/EquipItemListDelegate.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"

#include "engine/FinishCreate.h"

namespace Korvane {

EquipListNode* EquipListNode::create() {
    auto* node = new EquipListNode();
    return eng::finishCreate(node, node->init());
}

bool EquipListNode::init() {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0, 1));
    setContentSize(eng::Size(60 * kSlots, 45));
    m_selFrame = KvStretchableImage::boxOfFrame("common_check.png", eng::Size(50, 50));
    if (!m_selFrame) m_selFrame = eng::Node::create();
    m_selFrame->setContentSize(eng::Size(50, 50));
    m_selFrame->setAnchorPoint(eng::Point(0, 1));
    // The 50-wide frame overhangs the 45-wide cell by 3.6 at the left and top, which leaves 1.4 at
    // the right and bottom.
    m_selFrame->setPosition(eng::Point(-3.6f, 45 + 3.6f));
    m_selFrame->setVisible(false);
    addChild(m_selFrame, 10000);
    return true;
}

void EquipListNode::show() {
    // The frame comes home before its cell goes, or the cell would free it.
    if (m_selFrame->getParent() != this) {
        m_selFrame->retain();
        m_selFrame->removeFromParentAndCleanup(false);
        addChild(m_selFrame, 10000);
        m_selFrame->release();
    }
    for (EquipItem*& item : m_items) {
        if (item) item->removeFromParent();
        item = nullptr;
    }
    // With no current cell, the next resetChoose selects again and tells the delegate, even though
    // m_index kept its value.
    m_current = nullptr;
    m_selFrame->setVisible(false);
    for (int i = 0; i < kSlots; ++i) {
        EquipItem* item = EquipItem::create();
        if (!item) continue;
        item->m_index = i;
        // Cells hang from their top left corner, 60 apart: index 2 sits at x 120 and leaves a gap
        // of 15 before index 3.
        item->setPosition(eng::Point(60.0f * static_cast<float>(i), getContentSize().height));
        item->setRes(m_pieces[static_cast<std::size_t>(i)]);
        item->getButton()->m_delegate = this;
        addChild(item);
        m_items[static_cast<std::size_t>(i)] = item;
    }
}

void EquipListNode::choose(EquipItem* item) {
    // Cell and index are stored before the delegate is called, so it already sees the new choice
    // if it asks the strip.
    m_current = item;
    m_index = item->m_index;
    item->setSel(m_selFrame);
    if (m_delegate) m_delegate->onEquipListSel(item);
}

void EquipListNode::onButtonClick(KvButton* button) {
    for (EquipItem* item : m_items) {
        if (!item || item->getButton() != button) continue;
        // A tap on the chosen cell is swallowed, so the delegate is not told twice.
        if (item != m_current) choose(item);
        return;
    }
}

void EquipListNode::setChoose(int index) {
    // Both ends are clamped: -1 becomes 0 and 9 becomes 5, so the array access in resetChoose
    // stays in range.
    m_index = index < 0 ? 0 : index >= kSlots ? kSlots - 1 : index;
    resetChoose();
}

void EquipListNode::resetChoose() {
    EquipItem* item = m_items[static_cast<std::size_t>(m_index)];
    // The slot is null before the first show, and then nothing is chosen.
    if (item && item != m_current) choose(item);
}

} // namespace Korvane
