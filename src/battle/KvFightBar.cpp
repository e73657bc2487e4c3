/*
 * Draws one child sprite and shrinks it horizontally to the percentage, while the node's own size
 * stays that of the whole picture.
 */
#include "battle/KvFightBar.h"

#include "battle/KvFightArt.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"

#include <algorithm>

namespace Korvane {

KvFightBar* KvFightBar::create(const char* frame) {
    KvFightBar* bar = new KvFightBar();
    return eng::finishCreate(bar, bar->initWithFrame(frame));
}

bool KvFightBar::initWithFrame(const char* frame) {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_sprite = KvFightArt::addFrame(this, frame, eng::Point());
    if (m_sprite) {
        const eng::Size size = m_sprite->getContentSize();
        setContentSize(size);
        // Anchored at its left middle, the sprite keeps its left end in place when setPercentage()
        // scales it.
        m_sprite->setAnchorPoint(eng::Point(0, 0.5f));
        m_sprite->setPosition(0, size.height * 0.5f);
    }
    return true;
}

void KvFightBar::setPercentage(float percent) {
    // Clamped before the comparison: 130 on a full bar becomes 100 and changes nothing.
    percent = std::max(0.0f, std::min(percent, 100.0f));
    if (percent == m_percent) return;
    m_percent = percent;
    if (m_sprite) m_sprite->setScaleX(percent / 100);
}

} // namespace Korvane
