// The mix-in that makes a widget touchable through the game's touch router: a widget derives from
// an engine node and from this, and names itself as the responder's node. While enabled it is in
// the router's list; it leaves the list when disabled or destroyed. Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace eng {
class Node;
}

namespace Korvane {

class KvTouchDelegate;

class KvTouchResponder {
public:
    explicit KvTouchResponder(eng::Node* node) : m_touchNode(node) {}
    virtual ~KvTouchResponder();
    KvTouchResponder(const KvTouchResponder&) = delete;
    KvTouchResponder& operator=(const KvTouchResponder&) = delete;

    // Joins or leaves the router's list; nothing happens when the value is the same.
    virtual void setIsTouchEnable(bool enable);
    bool isTouchEnable() const { return m_touchEnabled; }
    virtual void setMinSizeDown(const eng::Size& size) { m_minSize = size; }
    const eng::Size& getMinSizeDown() const { return m_minSize; }
    eng::Node* getTouchNode() const { return m_touchNode; }
    void setTouchDelegate(KvTouchDelegate* delegate) { m_touchDelegate = delegate; }
    KvTouchDelegate* getTouchDelegate() const { return m_touchDelegate; }

    // A node smaller than this is hit anywhere within this size about its centre.
    eng::Size m_minSize = eng::Size(25, 25);
    // Not owned; null means the responder is skipped when events are delivered.
    KvTouchDelegate* m_touchDelegate = nullptr;

private:
    bool m_touchEnabled = false;
    eng::Node* m_touchNode = nullptr;
};

} // namespace Korvane
