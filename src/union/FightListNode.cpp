// The fight list.
#include "union/FightListNode.h"

#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "union/FightItem.h"
#include "union/FightListDelegate.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"

namespace Korvane {

FightListNode* FightListNode::create(const eng::Size& size) {
    auto* node = new FightListNode();
    return eng::finishCreate(node, node->initWith(size));
}

bool FightListNode::initWith(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    clipLayer = KvClipLayer::create();
    if (!clipLayer) return false;
    clipLayer->setAnchorPoint(eng::Point(0, 0));
    clipLayer->setPosition(0, 0);
    clipLayer->setContentSize(size);
    addChild(clipLayer);
    downArrow = UnionUi::sprite("ui_arrow_one.png");
    downArrow->setAnchorPoint(eng::Point(0.5f, 0));
    downArrow->setPosition(size.width / 2, 0);
    downArrow->setVisible(false);
    addChild(downArrow, 2);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(downArrow, 3);
    return true;
}

void FightListNode::resetSize() {
    if (clipLayer) clipLayer->setContentSize(getContentSize());
    if (downArrow) downArrow->setPosition(getContentSize().width / 2, 0);
}

void FightListNode::show() {
    rows.clear();
    const int count = static_cast<int>(wars.size());
    scrollLayer = KvScrollLayer::freshInClip(clipLayer, scrollLayer, this, count, FightItem::kHeight);
    if (!scrollLayer) return;
    for (int i = 0; i < count; ++i) {
        FightItem* row = FightItem::create();
        if (!row) continue;
        UnionUi::placeRow(row, i, FightItem::kHeight);
        row->setRes(wars[static_cast<std::size_t>(i)]);
        row->viewButton->m_delegate = this;
        scrollLayer->addChild(row);
        rows.push_back(row);
    }
    scrollLayer->scrollToTop();
}

void FightListNode::onButtonClick(KvButton* button) {
    for (FightItem* row : rows)
        if (button && row->viewButton == button) {
            if (listener) listener->onFightSel(row);
            return;
        }
}

void FightListNode::onScrollY(float offset) {
    if (downArrow) downArrow->setVisible(offset != 0);
}

} // namespace Korvane
