// The icon label with a bitmap font.
#include "ui/KvIconBMPLabel.h"

#include "ui/KvIconLabel.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelBMFont.h"

#include <algorithm>

namespace Korvane {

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
    m_icon->setAnchorPoint(eng::Point(0, 0.5f));
    m_label->setAnchorPoint(eng::Point(0, 0.5f));
    addChild(m_icon);
    addChild(m_label);
    resize();
    return true;
}

void KvIconBMPLabel::resize() {
    const eng::Size icon = m_icon->getContentSize();
    const eng::Size text = m_label->getContentSize();
    float height = std::max(icon.height, text.height);
    setContentSize(eng::Size(icon.width + KvIconLabel::kGap + text.width, height));
    m_icon->setPosition(eng::Point(0, height / 2));
    m_label->setPosition(eng::Point(icon.width + KvIconLabel::kGap, height / 2));
}

void KvIconBMPLabel::setLabelOffsetY(float dy) {
    m_label->setPositionY(m_label->getPositionY() + dy);
}

} // namespace Korvane
