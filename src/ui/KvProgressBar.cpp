// The value-of-maximum bar; see KvProgressBar.h.
#include "ui/KvProgressBar.h"

#include "ui/KvClipLayer.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSizeTo.h"
#include "ui/KvSprite.h"

#include "engine/CallFunc.h"
#include "engine/FinishCreate.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Korvane {

namespace {

// Shows a value as a picture cut to length: the bar node keeps its size inside a clip layer, and
// the clip layer's width is what changes. Both creators end in initWith, which builds the children
// and draws the first value. The setValue methods store the numbers and call showValue, which
// derives one width from them for the clip, the piston and, when filling from the right, the bar's
// place in the clip. showValue needs m_clip and a maximum other than 0, so initWith sets both
// before calling it.
constexpr float kSizeTime = 0.2f;
constexpr float kPistonTime = 0.25f;

// Shared by initWith and setFontSize, so a label rebuilt at another size gets the same shadow
// offset.
KvShadowLabel* makeLabel(const std::string& text, float size) {
    KvShadowLabel* label = KvShadowLabel::create(text.c_str(), "Arial", size);
    if (label) label->m_shadowOffset = eng::Point(0.3f, -0.3f);
    return label;
}

} // namespace

KvProgressBar* KvProgressBar::create(const char* background, const char* bar, int maximum, int value,
                                     bool label, bool rightToLeft) {
    // A missing name becomes a null node; initWith accepts that for the background but fails for
    // the bar.
    return create(background ? KvSprite::spriteWithFrameName(background) : nullptr,
                  bar ? KvSprite::spriteWithFrameName(bar) : nullptr, maximum, value, label, rightToLeft);
}

KvProgressBar* KvProgressBar::create(eng::Node* background, eng::Node* bar, int maximum, int value,
                                     bool label, bool rightToLeft) {
    auto* progress = new KvProgressBar();
    return eng::finishCreate(progress,
                             progress->initWith(background, bar, maximum, value, label, rightToLeft));
}

bool KvProgressBar::initWith(eng::Node* background, eng::Node* bar, int maximum, int value, bool label,
                             bool rightToLeft) {
    if (!init() || !bar) return false;
    // showValue divides by the maximum, so 0 must not be stored.
    m_maximum = maximum == 0 ? 1 : maximum;
    m_value = value;
    m_rightToLeft = rightToLeft;
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    const eng::Size size = background ? background->getContentSize() : bar->getContentSize();
    setContentSize(size);
    if (background) {
        background->setAnchorPoint(eng::Point(0, 0));
        background->setPosition(0, 0);
        addChild(background);
    }
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(size);
    m_bar = bar;
    m_bar->ignoreAnchorPointForPosition(false);
    if (rightToLeft) {
        // Anchored at its bottom right corner, the clip grows to the left. On a 200 wide bar at
        // 25/100 it covers 150 to 200, and the bar node sits at x 50 inside it, so its right edge
        // stays at 200.
        m_clip->ignoreAnchorPointForPosition(false);
        m_clip->setAnchorPoint(eng::Point(1, 0));
        m_clip->setPosition(size.width, 0);
        m_bar->setAnchorPoint(eng::Point(1, 0));
        m_bar->setPosition(size.width, 0);
    } else {
        m_bar->setAnchorPoint(eng::Point(0, 0));
        m_bar->setPosition(0, 0);
    }
    m_clip->addChild(m_bar);
    addChild(m_clip);
    if (label) {
        m_label = makeLabel("", 10);
        if (m_label) {
            m_label->setPosition(size.width * 0.5f, size.height * 0.5f);
            addChild(m_label);
        }
    }
    showValue(false);
    return true;
}

void KvProgressBar::setValue(int value) {
    if (value < 0 && m_maximum > 0) value = 0;
    if (value == m_value) return;
    // With m_allowOverMaximum the label may read 120/100, while showValue still caps the width at
    // a full bar.
    if (!m_allowOverMaximum) value = std::min(value, m_maximum);
    m_value = value;
    showValue(true);
}

void KvProgressBar::setValue(int maximum, int value, bool animated) {
    m_maximum = maximum == 0 ? 1 : maximum;
    m_value = std::max(0, std::min(value, m_maximum));
    showValue(animated);
}

float KvProgressBar::barEnd(float width) const {
    return m_rightToLeft ? getContentSize().width - width : width;
}

void KvProgressBar::notify() {
    if (m_delegate) m_delegate->onProgressBarChanged(this);
}

void KvProgressBar::showValue(bool animated) {
    if (m_label) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", m_value, m_maximum);
        m_label->setString(text);
    }
    const eng::Size& size = getContentSize();
    // The float division keeps the fraction: 30 of 120 on a 200 wide bar gives 50.
    const float width = std::max(0.0f, std::min(float(m_value) / float(m_maximum) * size.width, size.width));
    const eng::Size clipSize(width, m_clip->getContentSize().height);
    if (animated) {
        // Replaces a resize still running; its pending notify goes with it, so the delegate is not
        // told of a value that was overtaken.
        m_clip->stopActionByTag(kSizeTag);
        eng::FiniteTimeAction* grow = KvSizeTo::create(kSizeTime, clipSize);
        eng::Action* action = m_delegate ? eng::Sequence::createWithTwoActions(
                                               grow, eng::CallFunc::create(this, &KvProgressBar::notify))
                                         : static_cast<eng::Action*>(grow);
        action->setTag(kSizeTag);
        m_clip->runAction(action);
        if (m_rightToLeft) {
            m_bar->stopActionByTag(kMoveTag);
            // The clip's left edge moves while it resizes, so the bar shifts inside it over the
            // same time to hold its place on screen.
            eng::Action* move = eng::MoveTo::create(kSizeTime, eng::Point(width, m_bar->getPositionY()));
            move->setTag(kMoveTag);
            m_bar->runAction(move);
        }
        if (m_piston) {
            m_piston->stopAllActions();
            m_piston->runAction(
                eng::MoveTo::create(kPistonTime, eng::Point(barEnd(width), m_piston->getPositionY())));
        }
        return;
    }
    m_clip->setContentSize(clipSize);
    if (m_rightToLeft) m_bar->setPositionX(width);
    if (m_piston) m_piston->setPositionX(barEnd(width));
    notify();
}

void KvProgressBar::setPiston(eng::Node* piston) {
    if (m_piston) m_piston->removeFromParentAndCleanup(true);
    m_piston = piston;
    if (!piston) return;
    piston->setPosition(barEnd(m_clip->getContentSize().width), m_clip->getContentSize().height * 0.5f);
    addChild(piston);
}

void KvProgressBar::setFontSize(float size) {
    if (!m_label) return;
    // Text, anchor and position are taken over before the old label is removed, since the removal
    // may destroy it. If no new label can be made, the old one stays.
    KvShadowLabel* label = makeLabel(m_label->getString(), size);
    if (!label) return;
    label->setAnchorPoint(m_label->getAnchorPoint());
    label->setPosition(m_label->getPosition());
    m_label->removeFromParentAndCleanup(true);
    m_label = label;
    addChild(label);
}

} // namespace Korvane
