// A horizontal strip of arbitrary nodes on a pager behind a frame picture, one node per page; the
// listener (not owned) hears the page it settles on, up to the unlocked limit. Main thread only.
#pragma once

#include "ui/KvSliderStrip.h"

#include <vector>

namespace Korvane {

class KvSliderDelegate;

class KvSlider : public KvSliderStrip {
public:
    // Autoreleased; null when init fails (a background that is not cached among them).
    static KvSlider* create(float width, const char* background, const char* foreground);
    using eng::Node::init;
    bool init(float width, const char* background, const char* foreground);

    // Adds the nodes that have no parent yet; fewer than one visible node counts one.
    void creatList(const std::vector<eng::Node*>& nodes, int lastIndex, int visibleCount);
    void setPageIndex(int index, bool animated);
    int getPageIndex() const;
    void onScrollPageChanged(int page) override;

    KvSliderDelegate* m_listener = nullptr; // not owned

private:
    KvSlider() = default;
};

} // namespace Korvane
