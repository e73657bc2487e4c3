// The node slider.
#include "ui/KvSlider.h"

#include "ui/KvClipLayer.h"
#include "ui/KvSliderDelegate.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

namespace {
KvSprite* picture(const char* name) {
    if (!name || !*name) return nullptr;
    KvSprite* sprite = KvSprite::spriteWithFrameName(name);
    return sprite ? sprite : KvSprite::spriteWithFile(name);
}
} // namespace

KvSlider* KvSlider::create(float width, const char* background, const char* foreground) {
    auto* slider = new KvSlider();
    return eng::finishCreate(slider, slider->init(width, background, foreground));
}

bool KvSlider::init(float width, const char* background, const char* foreground) {
    if (!eng::Node::init()) return false;
    KvSprite* back = picture(background);
    if (!back) {
        eng::logWarning("KvSlider", "no background picture %s", background ? background : "(null)");
        return false;
    }
    const eng::Size size = back->getContentSize();
    setContentSize(size);
    ignoreAnchorPointForPosition(false);
    back->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(back);
    m_window = eng::Size(width, size.height);
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(m_window);
    m_clip->ignoreAnchorPointForPosition(false);
    m_clip->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_clip->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(m_clip);
    if (KvSprite* front = picture(foreground)) {
        front->setPosition(eng::Point(size.width / 2, size.height / 2));
        addChild(front, 1);
    }
    return true;
}

void KvSlider::creatList(const std::vector<eng::Node*>& nodes, int lastIndex, int visibleCount) {
    float width = m_window.width;
    float step = width / static_cast<float>(std::max(1, visibleCount));
    if (!m_pager) {
        m_pager = KvXScrollLayer::create();
        m_pager->setAnchorPoint(eng::Point(0, 0));
        m_pager->setPosition(eng::Point(0, 0));
        m_clip->addChild(m_pager);
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        eng::Node* node = nodes[i];
        if (!node || node->getParent()) continue;
        node->ignoreAnchorPointForPosition(false);
        node->setAnchorPoint(eng::Point(0.5f, 0));
        node->setPosition(eng::Point(width * 0.5f + step * static_cast<float>(i), 0));
        m_pager->addChild(node);
    }
    m_lastIndex = lastIndex;
    m_pager->setContentSize(
        eng::Size(width - step + step * static_cast<float>(nodes.size()), m_window.height));
    m_pager->m_pageWidth = static_cast<int>(step);
    m_pager->m_paging = true;
    m_pager->m_delegate = this;
    m_pager->m_pageCount = std::max(1, lastIndex + 1);
}

void KvSlider::setPageIndex(int index, bool animated) {
    if (!m_pager || index < 0 || index > m_lastIndex) return;
    m_pager->setPageIndex(index, animated, kPageTime);
}

int KvSlider::getPageIndex() const {
    return m_pager ? m_pager->getPageIndex() : 0;
}

void KvSlider::setIsEnable(bool enabled) {
    if (!m_pager) return;
    m_pager->m_scrollEnabled = enabled;
    m_pager->setIsTouchEnable(enabled);
}

void KvSlider::onScrollPageChanged(int page) {
    if (page < 0 || page > m_lastIndex) return;
    if (m_listener) m_listener->onSliderPage(page);
}

} // namespace Korvane
