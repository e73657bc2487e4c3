/*
 * Builds a 126 by 20 switch in two layers: a check box that shows the state and, above it, a
 * button with an empty face that takes the clicks. A click flips the state through setOn. The
 * label comes from setRes, which adds a new one on each call and so is meant to run once per item.
 */
#include "general/MergeItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "general/GeneralUi.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"

namespace Korvane {

MergeItem* MergeItem::create() {
    auto* item = new MergeItem();
    return eng::finishCreate(item, item->init());
}

bool MergeItem::init() {
    if (!eng::Node::init()) return false;
    const eng::Size size(126, 20);
    setContentSize(size);
    if ((m_box = KvCheckBox::CheckBoxWithImages("develop_box.png", "develop_right.png"))) {
        m_box->setPosition(eng::Point(10, size.height / 2));
        // The box's own button is turned off so that a click reaches the state by one path,
        // onButtonClick.
        if (m_box->getButton()) m_box->getButton()->setIsEnable(false);
        addChild(m_box, 1);
    }
    eng::Node* face = eng::Node::create();
    face->setContentSize(size);
    m_button = KvButton::buttonWithNode(face, "com_click.wav");
    if (!m_button) return false;
    m_button->setPosition(eng::Point(size.width / 2, size.height / 2));
    m_button->m_delegate = this;
    addChild(m_button, 2);
    return true;
}

void MergeItem::setRes(const char* text) {
    GeneralUi::label(this, text ? text : "", 10, GeneralUi::kValue, eng::Point(0, 0.5f), eng::Point(24, 10),
                     1);
}

void MergeItem::setOn(bool on) {
    // The state is stored even when there is no box to draw it, so isOn does not depend on the
    // art.
    m_on = on;
    if (m_box) m_box->setCheck(on);
}

void MergeItem::onButtonClick(KvButton* button) {
    if (button == m_button) setOn(!m_on);
}

} // namespace Korvane
