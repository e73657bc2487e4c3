/*
 * Draws one talent as a button with a picture on top, both hanging below the item's origin. init
 * must have succeeded before setRes, which reads the button's size.
 */
#include "general/TalentItem.h"

#include "engine/FinishCreate.h"
#include "frame/KvNodeHelper.h"
#include "general/GeneralUi.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

TalentItem* TalentItem::create() {
    auto* item = new TalentItem();
    return eng::finishCreate(item, item->init());
}

bool TalentItem::init() {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages("com_op_talent_small.png", "com_op_talent_small.png",
                                          "com_op_talent_small.png", "com_click.wav");
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(eng::Point(0, 0));
    addChild(m_button);
    return true;
}

void TalentItem::setRes(const TalentInfo& talent) {
    m_talent = talent;
    // An item can be given another talent; the old picture goes first, or the two would overlap.
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    const eng::Size size = m_button->getContentSize();
    // Centres the picture on the button, whose top left corner is the origin: a 40 by 40 button
    // puts it at (20, -20).
    m_icon = GeneralUi::sprite(this, talent.pic.c_str(), eng::Point(0.5f, 0.5f),
                               eng::Point(size.width / 2, -size.height / 2), 1);
}

void TalentItem::setSel(eng::Node* frame) {
    if (!frame) return;
    // The high order keeps the frame above the button and the picture.
    KvNodeHelper::nodeChangeParent(frame, this, 10000);
    frame->setVisible(true);
}

} // namespace Korvane
