// The feats shop's card row.
#include "world/FreatsListNode.h"

#include "ui/KvButton.h"
#include "world/FreatsItem.h"
#include "world/FreatsListDelegate.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

namespace Korvane {

// Lays out the row of reward cards from the window width and passes taps on. The owner stores the
// entries with setRes, then show or animShow rebuilds the row through layout, since setRes alone
// changes nothing on screen. Each card's button reports to this node, which finds the card it
// belongs to and hands that card to m_delegate.
FreatsListNode* FreatsListNode::create() {
    auto* node = new FreatsListNode();
    return eng::finishCreate(node, node->init());
}

// Rounds down to whole points: a width of 480 gives 420 / 3 = 140.
int FreatsListNode::pitch(float windowWidth) {
    return static_cast<int>((windowWidth - 60) / 3);
}

// Whole-number arithmetic again: for a width of 480, (140 - 123) / 2 + 61 = 8 + 61 = 69, so the
// cards stand at 69, 209 and 349.
int FreatsListNode::firstX(float windowWidth) {
    return (pitch(windowWidth) - 123) / 2 + 61;
}

void FreatsListNode::layout(bool animated) {
    const float width = eng::Director::instance()->getWinSize().width;
    const int step = pitch(width);
    const int first = firstX(width);
    for (FreatsItem* item : m_items)
        item->removeFromParentAndCleanup(true);
    m_items.clear();
    for (int i = 0; i < kCards; ++i) {
        FreatsItem* item = FreatsItem::create();
        if (!item) continue;
        item->setPosition(static_cast<float>(first + i * step), 0);
        addChild(item);
        m_items.push_back(item);
        if (static_cast<std::size_t>(i) < m_cards.size()) {
            // The entry must be set before show or animShow below, which read it.
            item->setRes(m_cards[static_cast<std::size_t>(i)]);
            item->getButton()->m_delegate = this;
        } else {
            item->setRes(ItemIndexInfo());
            item->getButton()->m_delegate = nullptr;
        }
        if (animated)
            item->animShow();
        else
            item->show();
    }
}

void FreatsListNode::onButtonClick(KvButton* button) {
    for (FreatsItem* item : m_items)
        if (item->getButton() == button) {
            if (m_delegate) m_delegate->onFreatsListSel(item);
            // Leaves the loop at once, because a delegate that lays the row out again would clear
            // m_items under it.
            return;
        }
}

} // namespace Korvane
