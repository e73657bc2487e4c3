/*
 * Builds a labelled check box whose whole area reacts to touch. The box only displays the state,
 * while a button with an empty face lies over box and text and takes the clicks. setRes stretches
 * that button to the label, and each click flips the state that isChecked reports.
 */
#include "general/BatchCheckItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "general/GeneralUi.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"

namespace Korvane {

BatchCheckItem* BatchCheckItem::create() {
    auto* item = new BatchCheckItem();
    return eng::finishCreate(item, item->init());
}

bool BatchCheckItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(48, 20));
    m_check = KvCheckBox::CheckBoxWithImages("com_develop_box.png", "com_develop_right.png");
    if (m_check) {
        // The box's own button is switched off so that only the covering button toggles it.
        if (m_check->getButton()) m_check->getButton()->setIsEnable(false);
        m_check->setAnchorPoint(eng::Point(0, 1));
        m_check->setPosition(eng::Point(0, 0));
        addChild(m_check);
    }
    eng::Node* face = eng::Node::create();
    face->setContentSize(eng::Size(m_check ? m_check->getContentSize().width : 20, 25));
    m_button = KvButton::buttonWithNode(face, "com_click.wav");
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(eng::Point(0, 0));
    m_button->m_delegate = this;
    addChild(m_button, 5);
    return true;
}

// Can be called again: the old label is removed first. The button's face and the button get the
// same new size, so a box 20 wide with a label 30 wide gives a touch area of 50 by 25.
void BatchCheckItem::setRes(const char* text, const eng::Color3B& color) {
    const float boxWidth = m_check ? m_check->getContentSize().width : 20;
    if (m_label) m_label->removeFromParentAndCleanup(true);
    m_label = GeneralUi::label(this, text ? text : "", 11, color, eng::Point(0, 1),
                               eng::Point(boxWidth + 4, -2), 1);
    if (eng::Node* face = m_button->getFaceNode()) {
        const eng::Size size(boxWidth + m_label->getContentSize().width, 25);
        face->setContentSize(size);
        m_button->setContentSize(size);
    }
}

bool BatchCheckItem::isChecked() const {
    return m_check ? m_check->isCheck() : m_checked;
}

void BatchCheckItem::onButtonClick(KvButton* button) {
    if (button != m_button) return;
    // Starts from isChecked rather than m_checked, so a state set directly on the check box is
    // flipped correctly.
    m_checked = !isChecked();
    if (m_check) m_check->setCheck(m_checked);
}

} // namespace Korvane
