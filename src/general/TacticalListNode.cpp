/*
 * Turns a list of tactic ids into a clipped, scrolling grid of pressable items. setRes only stores
 * the ids; show must follow and rebuilds the whole scroll layer, so item pointers must not be kept
 * across it. Presses pass through onButtonClick to the delegate, and scroll offsets reach
 * onScrollY, which turns or hides the arrow.
 */
#include "general/TacticalListNode.h"

#include "engine/FinishCreate.h"
#include "general/GeneralUi.h"
#include "general/TacticalItem.h"
#include "general/TacticalItemDelegate.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include <algorithm>

namespace Korvane {

TacticalListNode* TacticalListNode::create() {
    auto* node = new TacticalListNode();
    return eng::finishCreate(node, node->init());
}

bool TacticalListNode::init() {
    if (!eng::Node::init()) return false;
    const eng::Size size(kWidth, kHeight);
    setContentSize(size);
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(size);
    addChild(m_clip);
    m_arrow = GeneralUi::sprite(this, "ui_arrow_one.png", eng::Point(0.5f, 0), eng::Point(kWidth / 2, 0), 2);
    // An empty node stands in for a missing picture, so later code can use the arrow unchecked.
    if (!m_arrow) {
        m_arrow = eng::Node::create();
        m_arrow->setPosition(eng::Point(kWidth / 2, 0));
        addChild(m_arrow, 2);
    }
    m_arrow->setVisible(false);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_arrow, 3);
    return true;
}

void TacticalListNode::setRes(const std::vector<int>& ids) {
    m_ids = ids;
}

float TacticalListNode::contentHeight() const {
    // Rounds up: 11 ids give (11 + 9) / 10 = 2 lines, no ids give 0.
    const int lines = (static_cast<int>(m_ids.size()) + kPerLine - 1) / kPerLine;
    return static_cast<float>(lines) * (gap() + TacticalItem::kHeight);
}

eng::Point TacticalListNode::itemPosition(int i) const {
    const float height = std::max(contentHeight(), kHeight);
    return eng::Point(static_cast<float>(i % kPerLine) * (gap() + TacticalItem::kWidth),
                      height - static_cast<float>(i / kPerLine) * (gap() + TacticalItem::kHeight));
}

void TacticalListNode::show() {
    // The items are children of the old scroll layer, so these pointers are dropped before it
    // goes.
    m_items.clear();
    m_pressed = nullptr;
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    m_scroll = GeneralUi::listScroll(m_clip, getContentSize(), this, GeneralUi::ListInner::NoPaging);
    if (!m_scroll) return;
    m_scroll->setContentSize(eng::Size(kWidth, std::max(contentHeight(), kHeight)));
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        TacticalItem* item = TacticalItem::create();
        if (!item) continue;
        item->setRes(m_ids[i]);
        // The place in m_ids; it differs from the place in m_items once an item could not be
        // created, so getItemAt searches by it.
        item->m_index = static_cast<int>(i);
        item->setPosition(itemPosition(static_cast<int>(i)));
        item->getButton()->m_delegate = this;
        m_scroll->addChild(item);
        m_items.push_back(item);
    }
    m_scroll->scrollToTop();
    m_arrow->setVisible(true);
    onScrollY(scrollOffset());
}

float TacticalListNode::scrollOffset() const {
    return m_scroll ? m_scroll->getPositionY() : 0;
}

TacticalItem* TacticalListNode::getItemAt(int index) const {
    for (TacticalItem* item : m_items)
        if (item->m_index == index) return item;
    return nullptr;
}

void TacticalListNode::onButtonClick(KvButton* button) {
    for (TacticalItem* item : m_items) {
        if (item->getButton() != button) continue;
        if (item == m_pressed) return;
        m_pressed = item;
        if (m_delegate) m_delegate->onTacticalItemSel(item);
        return;
    }
}

void TacticalListNode::onScrollY(float offset) {
    if (!m_arrow) return;
    // The top end shows when the offset is at its lowest: the frame height less the content height.
    const float top = std::min(0.0f, kHeight - std::max(contentHeight(), kHeight));
    // With 15 ids the content is about 77.1 high, so top is about -0.4 and offsets up to about 0.1
    // count as the top end.
    const bool atTop = offset <= top + 0.5f;
    m_arrow->setScaleY(atTop ? -1 : 1);
    m_arrow->setVisible(!atTop || m_ids.size() > 20);
}

} // namespace Korvane
