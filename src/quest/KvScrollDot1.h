// A horizontal pager with one dot per page: an optional nine-slice background, a clipped paging
// scroll layer of the pages and a dot bar 15 high under them, the current page's dot orange. It
// tells its one listener (not owned) of a page change. Main thread only.
#pragma once

#include "ui/KvScrollLayerDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvClipLayer;
class KvScrollDot1Delegate;
class KvSprite;
class KvXScrollLayer;

class KvScrollDot1 : public eng::Node, public KvScrollLayerDelegate {
public:
    static constexpr float kDotBarHeight = 15;

    // Null frame: no background. Autoreleased.
    static KvScrollDot1* create(const eng::Size& size, const char* frame);
    using eng::Node::init;
    bool init(const eng::Size& size, const char* frame);
    void setList(const std::vector<eng::Node*>& pages);
    void onScrollPageChanged(int page) override;

    int getCurrentPage() const { return m_current; }
    KvXScrollLayer* getScroll() const { return m_scroll; }
    eng::Node* getDotBar() const { return m_dotBar; }
    const std::vector<KvSprite*>& getDots() const { return m_dots; }

    KvScrollDot1Delegate* m_listener = nullptr; // not owned

private:
    KvScrollDot1() = default;

    KvClipLayer* m_clip = nullptr;      // child
    KvXScrollLayer* m_scroll = nullptr; // child of the clip layer
    eng::Node* m_dotBar = nullptr;      // child
    std::vector<KvSprite*> m_dots;      // children of the dot bar
    int m_current = 0;
};

} // namespace Korvane
