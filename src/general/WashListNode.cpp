/*
 * Keeps a row of WashItem for the washInfo entries given by setRes and tracks which one is chosen.
 * Data appears only after show(), which rebuilds the rows and selects none, so setChoose follows
 * it. Taps and setChoose both end in choose(), which records the row, tells the delegate and moves
 * the tick.
 */
#include "general/WashListNode.h"

#include "engine/FinishCreate.h"
#include "general/WashItem.h"
#include "general/WashListDelegate.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"

namespace Korvane {

WashListNode* WashListNode::create() {
    auto* node = new WashListNode();
    return eng::finishCreate(node, node->init());
}

bool WashListNode::init() {
    return eng::Node::init();
}

void WashListNode::show() {
    for (WashItem* item : m_items)
        item->removeFromParentAndCleanup(true);
    m_items.clear();
    // The old rows are gone, so the pointer to the last one must not be compared with new rows.
    m_last = nullptr;
    for (std::size_t i = 0; i < m_infos.size(); ++i) {
        WashItem* item = WashItem::create(m_infos[i], static_cast<int>(i));
        if (!item) continue;
        item->setPosition(eng::Point(0, -25.0f * static_cast<float>(i)));
        item->m_button->m_delegate = this;
        addChild(item);
        m_items.push_back(item);
    }
}

void WashListNode::choose(WashItem* item) {
    // The choice is stored before the delegate is told, so getChosen() already gives the new index
    // inside the callback.
    m_last = item;
    m_chosen = item->m_index;
    if (m_delegate) m_delegate->onWashListSel(item);
    // Visibility is tested after the callback, so a box the delegate has just hidden leaves the
    // ticks alone.
    if (item->m_check && item->m_check->isVisible()) {
        for (WashItem* other : m_items)
            if (other->m_check) other->m_check->setCheck(false);
        item->m_check->setCheck(true);
    }
}

int WashListNode::setChoose(int n) {
    if (n < 0) return -1;
    if (m_items.empty()) return -1;
    if (n >= static_cast<int>(m_items.size())) n = static_cast<int>(m_items.size()) - 1;
    WashItem* item = m_items[static_cast<std::size_t>(n)];
    // Choosing the current row again does not notify the delegate. With three rows, setChoose(7)
    // is cut to row 2.
    if (item != m_last) choose(item);
    return m_chosen;
}

void WashListNode::onButtonClick(KvButton* button) {
    for (WashItem* item : m_items) {
        if (item->m_button != button) continue;
        if (item != m_last && item->isVisible()) choose(item);
        return;
    }
}

} // namespace Korvane
