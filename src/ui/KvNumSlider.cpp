// The number picker.
#include "ui/KvNumSlider.h"

#include "ui/KvNumSliderDelegate.h"
#include "ui/KvSNum.h"
#include "ui/KvXScrollLayer.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

// Builds a strip of number tiles on a pager and keeps one of them selected as the pages change.
// creatList replaces the pager and its tiles and selects the first one; setNum and setPageIndex
// only ask the pager to move, and onScrollPageChanged then moves the selection and tells the
// delegate. The tile list, the selection and the last unlocked index must describe the same pager,
// so creatList renews them together.
KvNumSlider* KvNumSlider::create(float width, const char* background, const char* foreground) {
    auto* slider = new KvNumSlider();
    return eng::finishCreate(slider, slider->init(width, background, foreground));
}

bool KvNumSlider::init(float width, const char* background, const char* foreground) {
    return initStrip("KvNumSlider", width, background, foreground, WindowPlace::BottomLeft, 0);
}

void KvNumSlider::creatList(const std::vector<int>& values, int lastIndex, int visibleCount, float fontSize,
                            const char* suffix) {
    if (values.empty()) {
        eng::logWarning("KvNumSlider", "no values to pick from");
        return;
    }
    // The tile width is the window divided by the visible count.
    int visible = std::max(1, visibleCount);
    // The tiles are children of the old pager, so the list and the selection are cleared with it.
    // Otherwise select would call setSel on a tile that may be gone.
    if (m_pager) m_pager->removeFromParentAndCleanup(true);
    m_pager = nullptr;
    m_tiles.clear();
    m_selected = nullptr;
    addPager();

    m_lastIndex = lastIndex;
    float t = m_window.width / static_cast<float>(visible);
    // Empty space before the first tile, so that page 0 shows it in the middle. With a window of
    // 300 and 3 visible tiles, t is 100 and lead is 100: tile 0 covers 100 to 200, and tile 2
    // starts at 300. The same space is added after the last tile, so 5 tiles make a strip of 700.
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
    // A limit past the last tile would let the strip rest on a page that shows nothing.
    setPaging(lead * 2 + t * static_cast<float>(tiles),
              static_cast<int>(m_window.width / static_cast<float>(visible)),
              std::max(1, std::min(lastIndex + 1, tiles)));
    // Selects without telling the delegate, which hears only of page changes.
    if (!m_tiles.empty()) select(m_tiles.front());
}

void KvNumSlider::creatList(int count, int visibleCount, float fontSize) {
    std::vector<int> values;
    for (int i = 1; i <= count; ++i)
        values.push_back(i);
    // Passing count as the last index locks nothing, since the indices end at count - 1. A count
    // of 0 or less gives an empty list, so the existing tiles stay.
    creatList(values, count, visibleCount, fontSize, nullptr);
}

// Clears the old highlight before setting the new one, so choosing the same tile again leaves it
// selected. Null only clears.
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
    // When several tiles show the same number, the first one wins. With the values 10, 20, 30, the
    // number 20 leads to page 1.
    auto it =
        std::find_if(m_tiles.begin(), m_tiles.end(), [&](KvSNum* tile) { return tile->getNum() == number; });
    if (it == m_tiles.end()) return;
    setPageIndex(static_cast<int>(it - m_tiles.begin()), animated);
}

int KvNumSlider::getNum() const {
    return m_selected ? m_selected->getNum() : 0;
}

void KvNumSlider::onScrollPageChanged(int page) {
    if (page < 0 || page > m_lastIndex || page >= static_cast<int>(m_tiles.size())) return;
    // The selection moves before the delegate is told, so getNum already gives the new number
    // inside the callback. A repeated report of the same page is passed on again.
    select(m_tiles[static_cast<std::size_t>(page)]);
    if (m_delegate) m_delegate->onNumSliderSel(getNum());
}

} // namespace Korvane
