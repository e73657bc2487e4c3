// The fight list.
#include "union/FightListNode.h"

#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "union/FightListDelegate.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Shows a list of fights as scrolling rows and passes button presses on to a listener. setRes only
// stores the fights; show must follow to build rows from them, each with this node as its button's
// delegate. After a change of the node's size, resetSize has to be called.
FightListNode* FightListNode::create(const eng::Size& size) {
    auto* node = new FightListNode();
    return eng::finishCreate(node, node->initWith(size));
}

bool FightListNode::initWith(const eng::Size& size) {
    if (!initList(size)) return false;
    downArrow = UnionUi::sprite("ui_arrow_one.png");
    downArrow->setAnchorPoint(eng::Point(0.5f, 0));
    downArrow->setPosition(size.width / 2, 0);
    downArrow->setVisible(false);
    addChild(downArrow, 2);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(downArrow, 3);
    return true;
}

// Without this the arrow keeps its old place: going from 198 to 238 wide moves its centre from 99
// to 119.
void FightListNode::resetSize() {
    if (clipLayer) clipLayer->setContentSize(getContentSize());
    if (downArrow) downArrow->setPosition(getContentSize().width / 2, 0);
}

void FightListNode::show() {
    showRows(static_cast<int>(wars.size()), FightItem::kHeight, [this](int i) -> FightItem* {
        FightItem* row = FightItem::create();
        if (!row) return nullptr;
        row->setRes(wars[static_cast<std::size_t>(i)]);
        row->viewButton->m_delegate = this;
        return row;
    });
}

void FightListNode::onButtonClick(KvButton* button) {
    for (FightItem* row : rows)
        if (button && row->viewButton == button) {
            // The loop ends right after the call, so it does not go on over rows the listener may
            // have rebuilt.
            if (listener) listener->onFightSel(row);
            return;
        }
}

// The base class must see the offset too, as it manages the rows in view.
void FightListNode::onScrollY(float offset) {
    ScrollRowList::onScrollY(offset);
    if (downArrow) downArrow->setVisible(offset != 0);
}

} // namespace Korvane
