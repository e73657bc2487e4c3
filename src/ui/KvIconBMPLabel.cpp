// The icon label with a bitmap font.
#include "ui/KvIconBMPLabel.h"

#include "ui/KvIconLabel.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelBMFont.h"


namespace Korvane {

// Joins a sprite and a bitmap-font label in one node and leaves all placing to the static helpers
// of KvIconLabel. The init attaches both children once; resize runs the same layout again after a
// text or picture has changed size.
KvIconBMPLabel* KvIconBMPLabel::labelWithIconString(const char* iconFrame, const char* text,
                                                    const char* fontFile) {
    auto* label = new KvIconBMPLabel();
    return eng::finishCreate(label, label->initWithIconString(iconFrame, text, fontFile));
}

bool KvIconBMPLabel::initWithIconString(const char* iconFrame, const char* text, const char* fontFile) {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_icon = iconFrame ? KvSprite::spriteWithFrameName(iconFrame) : nullptr;
    if (!m_icon) m_icon = KvSprite::createSpriteInit();
    m_label = eng::LabelBMFont::create(text ? text : "", fontFile ? fontFile : "");
    if (!m_icon || !m_label) return false;
    KvIconLabel::attach(this, m_icon, m_label);
    return true;
}

void KvIconBMPLabel::resize() {
    KvIconLabel::layOut(this, m_icon, m_label);
}

// Adds to the present height, so calls of 2 and 3 lift the label by 5 in total. A later resize
// sets the position afresh and drops the lift.
void KvIconBMPLabel::setLabelOffsetY(float dy) {
    m_label->setPositionY(m_label->getPositionY() + dy);
}

} // namespace Korvane
