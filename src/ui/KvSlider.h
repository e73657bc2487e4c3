// A horizontal strip of arbitrary nodes on a pager behind a frame picture, one node per page; the
// listener (not owned) hears the page it settles on, up to the unlocked limit. Main thread only.
#pragma once

#include "ui/KvScrollLayerDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvClipLayer;
class KvSliderDelegate;
class KvXScrollLayer;

class KvSlider : public eng::Node, public KvScrollLayerDelegate {
public:
    static constexpr float kPageTime = 0.3f;

    // Autoreleased; null when init fails (a background that is not cached among them).
    static KvSlider* create(float width, const char* background, const char* foreground);
    using eng::Node::init;
    bool init(float width, const char* background, const char* foreground);

    // Adds the nodes that have no parent yet; fewer than one visible node counts one.
    void creatList(const std::vector<eng::Node*>& nodes, int lastIndex, int visibleCount);
    void setPageIndex(int index, bool animated);
    int getPageIndex() const;
    void setIsEnable(bool enabled);

    void onScrollPageChanged(int page) override;

    KvXScrollLayer* getPager() const { return m_pager; }
    KvClipLayer* getClip() const { return m_clip; }
    int getLastIndex() const { return m_lastIndex; }

    KvSliderDelegate* m_listener = nullptr; // not owned

private:
    KvSlider() = default;

    eng::Size m_window;
    KvXScrollLayer* m_pager = nullptr; // child of the clip
    KvClipLayer* m_clip = nullptr;     // child
    int m_lastIndex = 0;
};

} // namespace Korvane
