// The toolbar's layout.
#include "home/KvToolsBar.h"

#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"

#include "engine/FinishCreate.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

namespace {
// Arranges a row of nodes on a stretchable body with an arrow above it. init makes the arrow and
// the body, while addItem and clear change the item list and the children together. Sizes and
// positions are worked out in array alone, so call it after the last change to the items.
constexpr float kItemStep = 45;
constexpr float kBarHeight = 55;
} // namespace

KvToolsBar* KvToolsBar::create() {
    auto* bar = new KvToolsBar();
    return eng::finishCreate(bar, bar->init());
}

bool KvToolsBar::init() {
    if (!KvUILayer::init()) return false;
    ignoreAnchorPointForPosition(false);
    // With the anchor in force, the bar's position means its top middle, where array puts the
    // arrow's tip, so the bar hangs from the point it is placed at.
    setAnchorPoint(eng::Point(0.5f, 1));
    m_arrow = KvSprite::spriteWithFrameName("first_a1_4_0_1.png");
    if (m_arrow) {
        m_arrow->setAnchorPoint(eng::Point(0.5f, 1));
        addChild(m_arrow, 1);
    }
    if (eng::SpriteFrame* frame =
            eng::SpriteFrameCache::instance()->spriteFrameByName("first_a1_4_0_0.png")) {
        m_body = KvStretchableImage::stretchableImage(frame, false);
        if (m_body) {
            m_body->setAnchorPoint(eng::Point(0, 0));
            addChild(m_body);
        }
    }
    return true;
}

void KvToolsBar::addItem(eng::Node* item) {
    if (!item) return;
    m_items.push_back(item);
    addChild(item, 2);
}

void KvToolsBar::clear() {
    for (eng::Node* item : m_items)
        item->removeFromParentAndCleanup(false);
    m_items.clear();
}

void KvToolsBar::array() {
    // Three items give 170 by 55 with the items at x 40, 85 and 130, so 40 stays free at each end;
    // no items give a width of 35.
    const eng::Size size(m_items.size() * kItemStep + 35, kBarHeight);
    setContentSize(size);
    const float arrowHeight = m_arrow ? m_arrow->getContentSize().height : 0;
    if (m_arrow) m_arrow->setPosition(eng::Point(size.width / 2, size.height));
    if (m_body) {
        // The 4 added here reach below the bar, so the body's top still meets the arrow's bottom:
        // with an arrow 10 high the body runs from -4 to 45 and the arrow from 45 to 55.
        m_body->setContentSize(eng::Size(size.width, size.height - arrowHeight + 4));
        m_body->setPosition(eng::Point(0, -4));
    }
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->setPosition(eng::Point(40 + kItemStep * static_cast<float>(i), 25));
}

} // namespace Korvane
