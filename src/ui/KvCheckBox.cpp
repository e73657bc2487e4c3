// The check box; see KvCheckBox.h.
#include "ui/KvCheckBox.h"

#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

// Builds a check box from a button and a mark sprite, and keeps the mark's visibility in step with
// m_checked. The box is its own button's delegate: a click arrives in onButtonClick, which flips
// the state, updates the mark and then tells m_delegate. setCheck does the same with a given
// value.
KvCheckBox* KvCheckBox::CheckBoxWithImages(const char* box, const char* mark) {
    KvCheckBox* checkBox = new KvCheckBox();
    return eng::finishCreate(checkBox, checkBox->init(box, mark));
}

bool KvCheckBox::init(const char* box, const char* mark) {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages(box, box, box, "com_click.wav");
    if (!m_button) return false;
    m_button->m_delegate = this;
    m_button->setAnchorPoint(eng::Point(0, 0));
    m_button->setPosition(eng::Point(0, 0));
    addChild(m_button);
    const eng::Size size = m_button->getContentSize();
    setContentSize(size);
    m_button->setMinSizeDown(size);
    m_mark = KvSprite::spriteWithFrameName(mark);
    // Without a mark sprite the box still keeps and reports its state.
    if (m_mark) {
        m_mark->setVisible(false);
        m_mark->setPosition(eng::Point(size.width / 2, size.height / 2));
        addChild(m_mark);
    }
    return true;
}

void KvCheckBox::showMark() {
    if (m_mark) m_mark->setVisible(m_checked);
}

void KvCheckBox::onButtonClick(KvButton* button) {
    (void)button;
    m_checked = !m_checked;
    showMark();
    // Told last, so that isCheck already gives the delegate the new state.
    if (m_delegate) m_delegate->onCheckChange(this);
}

void KvCheckBox::setCheck(bool checked) {
    m_checked = checked;
    showMark();
    // A delegate that calls setCheck on this box from onCheckChange re-enters here, even with an
    // unchanged value.
    if (m_delegate) m_delegate->onCheckChange(this);
}

void KvCheckBox::setString(const char* text, const eng::Color3B& color, float fontSize) {
    if (!m_label) {
        m_label = eng::LabelTTF::create(text ? text : "", "Arial", fontSize);
        if (!m_label) return;
        addChild(m_label);
    } else {
        m_label->setString(text ? text : "");
        m_label->setFontSize(fontSize);
    }
    m_label->setColor(color);
    m_label->setAnchorPoint(eng::Point(0, 0.5f));
    const eng::Size size = m_button->getContentSize();
    // A 40 x 40 box puts the text's left edge at x = 45, centred on y = 20.
    m_label->setPosition(eng::Point(size.width + 5, size.height / 2));
}

} // namespace Korvane
