// What the bag's and the depot's lists share: a clip layer of the list's size, the bobbing down
// arrow shown while the list is scrolled, the selection frame that moves into the chosen row, and a
// fresh scroll view on every show. Held by its list node, which owns the nodes it adds (the frame
// is retained here between rows). Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace eng {
class Node;
}

namespace Korvane {

class KvClipLayer;
class KvScrollLayer;
class KvScrollYDelegate;

class ScrolledRows {
public:
    ScrolledRows() = default;
    ~ScrolledRows();
    ScrolledRows(const ScrolledRows&) = delete;
    ScrolledRows& operator=(const ScrolledRows&) = delete;

    // Adds the clip layer and the arrow to owner, whose content size is the list's, and makes the
    // selection frame of that picture and anchor (an empty node without the picture).
    bool init(eng::Node* owner, const char* frameName, const eng::Point& frameAnchor);
    // Takes the frame back onto owner, hidden, and replaces the scroll view by a new one at `at`
    // (its inner horizontal layer's touch off, listener told its offset) with content of that height;
    // null when it cannot be made.
    KvScrollLayer* freshScroll(eng::Node* owner, KvScrollYDelegate* listener, const eng::Point& at,
                               float contentHeight);
    // Moves the frame into the row and shows it.
    void frameInto(eng::Node* row);
    // The arrow shows while the list is scrolled away from its top.
    void showArrow(float offset);

    KvClipLayer* clip() const { return m_clip; }
    KvScrollLayer* scroll() const { return m_scroll; }
    eng::Node* arrow() const { return m_arrow; }
    eng::Node* frame() const { return m_frame; }

private:
    KvClipLayer* m_clip = nullptr;     // child of the owner
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer
    eng::Node* m_arrow = nullptr;      // child of the owner
    eng::Node* m_frame = nullptr;      // retained
};

} // namespace Korvane
