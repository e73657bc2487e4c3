// The node slider.
#include "ui/KvSlider.h"

#include "ui/KvSliderDelegate.h"
#include "ui/KvXScrollLayer.h"

#include "engine/FinishCreate.h"

#include <algorithm>

namespace Korvane {

KvSlider* KvSlider::create(float width, const char* background, const char* foreground) {
    auto* slider = new KvSlider();
    return eng::finishCreate(slider, slider->init(width, background, foreground));
}

bool KvSlider::init(float width, const char* background, const char* foreground) {
    return initStrip("KvSlider", width, background, foreground, WindowPlace::Centre, 1);
}

void KvSlider::creatList(const std::vector<eng::Node*>& nodes, int lastIndex, int visibleCount) {
    float width = m_window.width;
    float step = width / static_cast<float>(std::max(1, visibleCount));
    // The pager is made on the first call and reused by later ones.
    if (!m_pager) addPager();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        eng::Node* node = nodes[i];
        // A skipped node still uses up its slot, since the position follows the index in the
        // vector; page i thus stays node i.
        if (!node || node->getParent()) continue;
        node->ignoreAnchorPointForPosition(false);
        node->setAnchorPoint(eng::Point(0.5f, 0));
        // Node 0 sits at the middle of the window, so scrolling by i steps brings node i there.
        node->setPosition(eng::Point(width * 0.5f + step * static_cast<float>(i), 0));
        m_pager->addChild(node);
    }
    m_lastIndex = lastIndex;
    // The extra width - step lets the last node reach the middle: with a width of 300, three
    // visible and five nodes, the step is 100 and the content 700, which leaves 400 to scroll, the
    // four steps from page 0 to page 4.
    setPaging(width - step + step * static_cast<float>(nodes.size()), static_cast<int>(step),
              std::max(1, lastIndex + 1));
}

void KvSlider::setPageIndex(int index, bool animated) {
    // An index past the unlocked limit is ignored, not clamped.
    if (!m_pager || index < 0 || index > m_lastIndex) return;
    m_pager->setPageIndex(index, animated, kPageTime);
}

int KvSlider::getPageIndex() const {
    return m_pager ? m_pager->getPageIndex() : 0;
}

void KvSlider::onScrollPageChanged(int page) {
    if (page < 0 || page > m_lastIndex) return;
    if (m_listener) m_listener->onSliderPage(page);
}

} // namespace Korvane
