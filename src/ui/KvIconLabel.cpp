// The icon label.
#include "ui/KvIconLabel.h"

#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <algorithm>
#include <cstdio>

namespace Korvane {

namespace {
// Builds a node from a picture and a text and sizes it to hold both. Both factories end in
// initWithIconTitle, which makes the children and hands them to attach; attach anchors them and
// calls layOut. The two helpers are static and take plain nodes, so other label classes can share
// them. A null or unknown frame name falls back to an empty sprite here.
KvSprite* iconOf(const char* frame) {
    KvSprite* icon = frame ? KvSprite::spriteWithFrameName(frame) : nullptr;
    return icon ? icon : KvSprite::createSpriteInit();
}
} // namespace

KvIconLabel* KvIconLabel::labelWithIcon(const char* iconFrame, const char* text, float fontSize) {
    auto* label = new KvIconLabel();
    return eng::finishCreate(label, label->initWithIconTitle(iconFrame, text, "Arial", fontSize));
}

KvIconLabel* KvIconLabel::labelWithIconNumber(const char* iconFrame, int number, const char* font,
                                              float fontSize, bool isSigned) {
    // Sixteen bytes hold the longest 32-bit value, "-2147483648", with its terminator.
    char text[16];
    // Signed, 5 becomes "+5" and 0 becomes "+0"; negative numbers look the same either way.
    std::snprintf(text, sizeof text, isSigned ? "%+d" : "%d", number);
    auto* label = new KvIconLabel();
    return eng::finishCreate(label, label->initWithIconTitle(iconFrame, text, font, fontSize));
}

bool KvIconLabel::initWithIconTitle(const char* iconFrame, const char* text, const char* font,
                                    float fontSize) {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_icon = iconOf(iconFrame);
    m_label = eng::LabelTTF::create(text ? text : "", font ? font : "Arial", fontSize);
    if (!m_icon || !m_label) return false;
    attach(this, m_icon, m_label);
    return true;
}

// Relies on the left-middle anchors that attach sets. An icon of 20 x 16 and a text of 30 x 12
// give an owner of 52 x 16, with the icon at (0, 8) and the label at (22, 8).
void KvIconLabel::layOut(eng::Node* owner, eng::Node* icon, eng::Node* label) {
    const eng::Size iconSize = icon->getContentSize();
    const eng::Size text = label->getContentSize();
    float height = std::max(iconSize.height, text.height);
    owner->setContentSize(eng::Size(iconSize.width + kGap + text.width, height));
    icon->setPosition(eng::Point(0, height / 2));
    label->setPosition(eng::Point(iconSize.width + kGap, height / 2));
}

void KvIconLabel::attach(eng::Node* owner, eng::Node* icon, eng::Node* label) {
    icon->setAnchorPoint(eng::Point(0, 0.5f));
    label->setAnchorPoint(eng::Point(0, 0.5f));
    owner->addChild(icon);
    owner->addChild(label);
    layOut(owner, icon, label);
}

void KvIconLabel::resize() {
    layOut(this, m_icon, m_label);
}

// Without a call to resize afterwards, the label keeps the place worked out for the earlier
// picture.
void KvIconLabel::setDisplayFrame(const char* frameName) {
    if (m_icon && frameName) m_icon->changImages(frameName);
}

} // namespace Korvane
