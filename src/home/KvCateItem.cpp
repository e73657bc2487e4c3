// A catalogue cell.
#include "home/KvCateItem.h"

#include "home/KvHomePanelParts.h"
#include "model/KvBuildRes.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

// Builds a catalogue cell in layers: the button at the bottom, the selection frame at order 1, the
// icon and name at order 2. create passes the delegate on to the button through init; setRes can
// then fill the cell again and again, and setSel moves a selection frame into it.
KvCateItem* KvCateItem::create(KvButtonDelegate* delegate) {
    auto* item = new KvCateItem();
    // Must be set before init, which hands it to the button.
    item->m_delegate = delegate;
    return eng::finishCreate(item, item->init());
}

bool KvCateItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(43, 42));
    m_button = KvButton::buttonWithImages("com_op_talent.png", "com_op_talent.png", "com_op_talent.png",
                                          "com_click.wav");
    // Without the picture an empty node of the cell's size carries the button, so the cell can
    // still be clicked.
    if (!m_button) {
        eng::Node* cell = eng::Node::create();
        cell->setContentSize(getContentSize());
        m_button = KvButton::buttonWithNode(cell, "com_click.wav");
    }
    if (m_button) {
        m_button->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_button->setPosition(43 / 2.0f, 21);
        m_button->m_delegate = m_delegate;
        addChild(m_button);
    }
    return true;
}

// Removes the old icon and name before anything else, so a null kind leaves an empty cell with
// just its button.
void KvCateItem::setRes(KvBuildRes* kind, void* owner) {
    m_res = kind;
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    if (m_name) m_name->removeFromParentAndCleanup(true);
    m_icon = nullptr;
    m_name = nullptr;
    if (!kind) return;
    m_icon = HomePanel::picture(owner, kind->pic2);
    if (m_icon) {
        const float w = m_icon->getContentSize().width;
        // Scales the icon to 40 wide: a picture of 80 gets 0.5. A width of 0 is left alone to
        // avoid dividing by it.
        if (w > 0) m_icon->setScale(40 / w);
        m_icon->setPosition(43 / 2.0f, 21);
        // A player at exactly the needed level sees the icon in colour: with need_lv 5, level 4 is
        // grey and 5 is not.
        if (UserData::instance()->getLv() < kind->need_lv) m_icon->setColor(eng::Color3B(120, 120, 120));
        addChild(m_icon, 2);
    }
    m_name = HomePanel::label(kind->name, 8, eng::Color3B(255, 255, 0), eng::Point(0.5f, 1));
    m_name->setPosition(43 / 2.0f, -3);
    addChild(m_name, 2);
}

void KvCateItem::setSel(eng::Node* frame) {
    if (!frame) return;
    if (frame->getParent() != this) {
        // The old parent may hold the last reference, so this one keeps the frame alive until
        // addChild has taken it.
        frame->retain();
        frame->removeFromParentAndCleanup(false);
        addChild(frame, 1);
        frame->release();
    }
    frame->setAnchorPoint(eng::Point(0.5f, 0.5f));
    frame->setPosition(43 / 2.0f, 21);
    frame->setVisible(true);
}

} // namespace Korvane
