// The number picker.
#include "ui/KvNumSlider.h"

#include "ui/KvClipLayer.h"
#include "ui/KvNumSliderDelegate.h"
#include "ui/KvSNum.h"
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

KvNumSlider* KvNumSlider::create(float width, const char* background, const char* foreground) {
    auto* slider = new KvNumSlider();
    return eng::finishCreate(slider, slider->init(width, background, foreground));
}

bool KvNumSlider::init(float width, const char* background, const char* foreground) {
    if (!eng::Node::init()) return false;
    KvSprite* back = picture(background);
    if (!back) {
        eng::logWarning("KvNumSlider", "no background picture %s", background ? background : "(null)");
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
    m_clip->setAnchorPoint(eng::Point(0, 0));
    m_clip->setPosition(eng::Point((size.width - width) * 0.5f, 0));
    addChild(m_clip);
    if (KvSprite* front = picture(foreground)) {
        front->setPosition(eng::Point(size.width / 2, size.height / 2));
        addChild(front);
    }
    return true;
}

void KvNumSlider::creatList(const std::vector<int>& values, int lastIndex, int visibleCount, float fontSize,
                            const char* suffix) {
    if (values.empty()) {
        eng::logWarning("KvNumSlider", "no values to pick from");
        return;
    }
    // The tile width is the window divided by the visible count.
    int visible = std::max(1, visibleCount);
    if (m_pager) m_pager->removeFromParentAndCleanup(true);
    m_pager = nullptr;
    m_tiles.clear();
    m_selected = nullptr;
    m_pager = KvXScrollLayer::create();
    m_pager->setAnchorPoint(eng::Point(0, 0));
    m_pager->setPosition(eng::Point(0, 0));
    m_clip->addChild(m_pager);

    m_lastIndex = lastIndex;
    float t = m_window.width / static_cast<float>(visible);
    float lead = t * static_cast<float>(visible - 1) * 0.5f;
    for (std::size_t i = 0; i < values.size(); ++i) {
        KvSNum* tile = KvSNum::create(eng::Size(t, m_window.height), fontSize);
        if (!tile) continue;
        tile->setnum(values[i], suffix);
        tile->setAnchorPoint(eng::Point(0, 0));
        tile->setPosition(eng::Point(lead + t * static_cast<float>(i), 0));
        tile->setLock(static_cast<int>(i) > lastIndex);
        m_pager->addChild(tile, 1);
        m_tiles.push_back(tile);
    }
    int tiles = static_cast<int>(m_tiles.size());
    m_pager->setContentSize(eng::Size(lead * 2 + t * static_cast<float>(tiles), m_window.height));
    m_pager->m_pageWidth = static_cast<int>(m_window.width / static_cast<float>(visible));
    m_pager->m_paging = true;
    m_pager->m_delegate = this;
    // A limit past the last tile would let the strip rest on a page that shows nothing.
    m_pager->m_pageCount = std::max(1, std::min(lastIndex + 1, tiles));
    if (!m_tiles.empty()) select(m_tiles.front());
}

void KvNumSlider::creatList(int count, int visibleCount, float fontSize) {
    std::vector<int> values;
    for (int i = 1; i <= count; ++i)
        values.push_back(i);
    creatList(values, count, visibleCount, fontSize, nullptr);
}

void KvNumSlider::select(KvSNum* tile) {
    if (m_selected) m_selected->setSel(false);
    m_selected = tile;
    if (tile) tile->setSel(true);
}

void KvNumSlider::setPageIndex(int index, bool animated) {
    if (!m_pager || index < 0 || index >= static_cast<int>(m_tiles.size())) return;
    m_pager->setPageIndex(index, animated, kPageTime);
}

void KvNumSlider::setNum(int number, bool animated) {
    auto it =
        std::find_if(m_tiles.begin(), m_tiles.end(), [&](KvSNum* tile) { return tile->getNum() == number; });
    if (it == m_tiles.end()) return;
    setPageIndex(static_cast<int>(it - m_tiles.begin()), animated);
}

int KvNumSlider::getNum() const {
    return m_selected ? m_selected->getNum() : 0;
}

void KvNumSlider::setIsEnable(bool enabled) {
    if (!m_pager) return;
    m_pager->m_scrollEnabled = enabled;
    m_pager->setIsTouchEnable(enabled);
}

void KvNumSlider::onScrollPageChanged(int page) {
    if (page < 0 || page > m_lastIndex || page >= static_cast<int>(m_tiles.size())) return;
    select(m_tiles[static_cast<std::size_t>(page)]);
    if (m_delegate) m_delegate->onNumSliderSel(getNum());
}

} // namespace Korvane
