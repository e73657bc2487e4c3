// One event reward.
#include "quest/ActivityRwItem.h"

#include "model/ItemHelpers.h"
#include "quest/RewardParts.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

using namespace RewardParts;

// Builds one reward cell in two stages: init() makes the frame and an empty gold label, then
// setRes() fills them from an ItemInfo and may be called again for another item.
ActivityRwItem* ActivityRwItem::create() {
    auto* item = new ActivityRwItem();
    return eng::finishCreate(item, item->init());
}

bool ActivityRwItem::init() {
    if (!eng::Node::init()) return false;
    m_frame = frameSprite("com_op_talent.png");
    m_frame->setAnchorPoint(eng::Point(0, 1));
    m_frame->setPosition(0, 0);
    addChild(m_frame);
    m_label = label("", 10, kGold, eng::Point(0, 0.5f));
    // The frame hangs down from y 0 by its top left anchor, so the label's middle lies 6 below the
    // frame's bottom edge.
    m_label->setPosition(0, -m_frame->getContentSize().height - 6);
    addChild(m_label);
    return true;
}

void ActivityRwItem::setRes(const ItemInfo& item) {
    m_item = item;
    if (m_picture) {
        // The old picture goes first, or a second call would stack two in the frame.
        m_picture->removeFromParent();
        m_picture = nullptr;
    }
    if ((m_picture = pictureSprite(getItemPic(item)))) {
        const eng::Size frame = m_frame->getContentSize();
        m_picture->setPosition(frame.width / 2, frame.height / 2);
        m_picture->setScale(1.5f);
        m_frame->addChild(m_picture);
    }
    m_label->setString(getItemName(item) + " +" + std::to_string(item.num));
}

} // namespace Korvane
