/*
 * Routes one finger at a time to the frontmost responder under it and passes each phase up through
 * that responder's ancestors. touchBegan picks the responder by its place in the scene graph and
 * retains the touch, the scene and the responder's node; moves, the end or a cancel then go to
 * that choice until it is cleared. While an event climbs, m_cursor names the responder being
 * called, which lets an ancestor take the touch over through cancelBeforeTouch. Callbacks may
 * change the node tree, so nodes are retained around them.
 */
#include "frame/KvTouchHandler.h"

#include "frame/KvNodeHelper.h"
#include "frame/KvTouchDelegate.h"
#include "frame/KvTouchEvent.h"
#include "frame/KvTouchResponder.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/ResetHooks.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Korvane {

namespace {

using Path = std::array<std::uint16_t, KvTouchHandler::kMaxDepth>;

// The responder's place in the scene graph, from the scene down, padded with zeros; false when a
// node on the way is hidden, or the chain misses the running scene or is too deep.
bool pathInScene(eng::Node* node, const eng::Scene* scene, Path& out) {
    Path reversed{};
    int depth = 0;
    for (eng::Node* cur = node;; cur = cur->getParent()) {
        // The depth test comes before either write below, so reversed is never overrun; the scene
        // itself counts as one of the kMaxDepth levels.
        if (!cur || !cur->isVisible() || depth == KvTouchHandler::kMaxDepth) return false;
        if (cur == scene) {
            reversed[depth++] = 1;
            break;
        }
        eng::Node* parent = cur->getParent();
        if (!parent) return false;
        const std::vector<eng::Node*>& children = parent->getChildren();
        auto it = std::find(children.begin(), children.end(), cur);
        std::size_t index = it == children.end() ? 0 : std::size_t(it - children.begin());
        // Counting from 1 keeps a real level apart from the zero padding, so even a first child
        // compares greater than its parent.
        reversed[depth++] = std::uint16_t(1 + index);
    }
    out.fill(0);
    for (int i = 0; i < depth; ++i)
        out[i] = reversed[depth - 1 - i];
    return true;
}

// The node's screen rectangle, widened and heightened to at least minSize about its centre.
eng::Rect screenRect(eng::Node* node, const eng::Size& minSize) {
    eng::Point origin = KvNodeHelper::getPositionInScreen(node, false);
    eng::Rect rect(origin, node->getContentSize());
    // A node 30 wide at x 100 with a minimum of 50 becomes 50 wide at x 90.
    if (rect.size.width < minSize.width) {
        rect.origin.x -= (minSize.width - rect.size.width) / 2;
        rect.size.width = minSize.width;
    }
    if (rect.size.height < minSize.height) {
        rect.origin.y -= (minSize.height - rect.size.height) / 2;
        rect.size.height = minSize.height;
    }
    return rect;
}

bool insideWindow(const eng::Point& point) {
    eng::Size win = eng::Director::instance()->getWinSize();
    return eng::Rect(0, 0, win.width, win.height).containsPoint(point);
}

} // namespace

KvTouchHandler* KvTouchHandler::sharedHandler() {
    // Created on first use. The reset hook keeps a plain pointer to the handler, so the handler
    // must live as long as the hook can run.
    static KvTouchHandler* handler = [] {
        auto* created = new KvTouchHandler();
        created->registerWithDispatcher();
        eng::ResetHooks::add([created] { created->onEngineReset(); });
        return created;
    }();
    return handler;
}

KvTouchHandler::~KvTouchHandler() {
    setCurrent(nullptr);
    setScene(nullptr);
    eng::clearRef(m_touch);
}

void KvTouchHandler::registerWithDispatcher() {
    // The isRegistered check lets this run again after each engine reset without adding the
    // handler twice.
    eng::TouchDispatcher* dispatcher = eng::Director::instance()->getTouchDispatcher();
    if (dispatcher && !dispatcher->isRegistered(this))
        dispatcher->addTargetedDelegate(this, kPriority, false);
}

// Drops the tracked touch without telling the delegates, then registers again if the dispatcher no
// longer lists the handler.
void KvTouchHandler::onEngineReset() {
    eng::clearRef(m_touch);
    m_cursor = nullptr;
    setCurrent(nullptr);
    setScene(nullptr);
    registerWithDispatcher();
}

// The responder is not retained, so it must be removed before it is destroyed, once for each time
// it was added. slot records the index of its first occurrence, taken before the push.
void KvTouchHandler::addResponder(KvTouchResponder* responder) {
    if (!responder) return;
    Listing& listing = m_listings[responder];
    if (listing.count++ == 0) listing.slot = m_responders.size();
    m_responders.push_back(responder);
}

void KvTouchHandler::removeResponder(KvTouchResponder* responder) {
    if (m_cursor == responder) m_cursor = nullptr;
    auto found = m_listings.find(responder);
    if (found == m_listings.end()) return;
    Listing& listing = found->second;
    const std::size_t slot = listing.slot;
    // Leaving a null hole instead of erasing keeps the slots recorded for other responders valid;
    // loops over the list must skip nulls.
    m_responders[slot] = nullptr;
    ++m_holes;
    if (--listing.count == 0) {
        m_listings.erase(found);
    } else {
        // Listed twice through addResponder alone: the next occurrence becomes the first.
        std::size_t next = slot + 1;
        // The search needs no end check: a count still above zero means another occurrence lies
        // further on.
        while (m_responders[next] != responder)
            ++next;
        listing.slot = next;
    }
    // Each compaction follows as many removals as it keeps entries: constant time per removal.
    if (m_holes > 64 && 2 * m_holes > m_responders.size()) compactResponders();
}

void KvTouchHandler::compactResponders() const {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_responders.size(); ++i) {
        KvTouchResponder* responder = m_responders[i];
        if (!responder) continue;
        Listing& listing = m_listings[responder];
        // Only a first occurrence matches its recorded slot. Entries move down or stay, so a slot
        // already rewritten cannot match a later index.
        if (listing.slot == i) listing.slot = kept;
        m_responders[kept++] = responder;
    }
    m_responders.resize(kept);
    m_holes = 0;
}

const std::vector<KvTouchResponder*>& KvTouchHandler::getResponders() const {
    if (m_holes) compactResponders();
    return m_responders;
}

// The new node is retained before the old one is released, so passing the same responder again
// cannot destroy its node. The release comes last, when m_current already holds the new value.
void KvTouchHandler::setCurrent(KvTouchResponder* responder) {
    eng::Node* newNode = responder ? responder->getTouchNode() : nullptr;
    eng::Node* oldNode = m_current ? m_current->getTouchNode() : nullptr;
    if (newNode) newNode->retain();
    m_current = responder;
    if (oldNode) oldNode->release();
}

void KvTouchHandler::setScene(eng::Scene* scene) {
    eng::setRef(m_scene, scene);
}

void KvTouchHandler::convertTouchToNodeLocation(eng::Node* node, eng::Touch* touch, KvTouchEvent* event) {
    eng::Point origin = KvNodeHelper::getPositionInScreen(node, false);
    event->m_location = touch->getLocation();
    event->m_previousLocation = touch->getPreviousLocation();
    // With the touch at (300, 200) and the node's origin at (250, 180), the location in the node
    // is (50, 20).
    event->m_previousLocationInNode = event->m_previousLocation - origin;
    event->m_locationInNode = event->m_location - origin;
    // A zero timestamp counts as unset and is replaced by the current monotonic time.
    double stamp = touch->getTimestamp();
    event->m_time = stamp != 0 ? stamp : eng::Clock::monotonic();
}

bool KvTouchHandler::touchBegan(eng::Touch* touch, eng::Event* event) {
    eng::Scene* running = eng::Director::instance()->getRunningScene();
    // A second finger is refused while the first belongs to the running scene. If the scene has
    // changed since, the old touch is cancelled and the new one taken. The old scene is retained,
    // so its address cannot be reused and mislead the comparison.
    if (m_touch) {
        if (!m_scene || m_scene == running) return false;
        touchCancelled(m_touch, event);
    }
    setScene(running);
    m_cursor = nullptr;

    Path best{};
    Path path{};
    KvTouchResponder* candidate = nullptr;
    eng::Point point = touch->getLocation();
    if (running && insideWindow(point)) {
        for (KvTouchResponder* responder : m_responders) {
            if (!responder) continue;
            eng::Node* node = responder->getTouchNode();
            if (!node || !screenRect(node, responder->m_minSize).containsPoint(point)) continue;
            if (!pathInScene(node, running, path)) continue;
            // Paths compare level by level, so a later sibling beats an earlier one with all its
            // descendants, and a child beats its parent: {1,3} > {1,2,1} > {1,2}. The order in
            // which responders were added does not matter.
            if (path > best) {
                best = path;
                candidate = responder;
            }
        }
    }

    // Must precede the Down bubble, which starts from m_current.
    setCurrent(candidate);
    if (!candidate) {
        setScene(nullptr);
        return false;
    }
    eng::setRef(m_touch, touch);
    bubble(Phase::Down, touch);
    return true;
}

void KvTouchHandler::touchMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (touch != m_touch || !m_current) return;
    bubble(Phase::Move, touch);
}

void KvTouchHandler::touchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    // A finger the router does not track (one left over from a cancelled touch) must not end
    // the touch that is tracked now.
    if (!touch || touch != m_touch) return;
    // m_touch may hold the last reference, so the touch is kept alive for the callbacks. Clearing
    // m_touch before them makes a repeated end or cancel of this touch do nothing.
    touch->retain();
    eng::clearRef(m_touch);
    if (m_current) {
        // Ancestors heard the down through bubbling, so they hear the up even when the touched
        // responder itself has no delegate.
        bubble(Phase::Up, touch);
        // Checked again because a callback during the bubble may have changed or cleared
        // m_current. Only the responder current now hears inside or outside, after the general up.
        if (m_current && m_current->m_touchDelegate) {
            eng::Node* node = m_current->getTouchNode();
            KvTouchDelegate* delegate = m_current->m_touchDelegate;
            bool inside = isInsideForUp(touch);
            auto* ev = new KvTouchEvent();
            convertTouchToNodeLocation(node, touch, ev);
            node->retain();
            if (inside) {
                delegate->onTouchUpInside(node, ev);
            } else {
                delegate->onTouchUpOutside(node, ev);
            }
            node->release();
            ev->release();
        }
    }
    setCurrent(nullptr);
    setScene(nullptr);
    touch->release();
}

void KvTouchHandler::touchCancelled(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!touch || touch != m_touch) return;
    cancelTracked();
}

void KvTouchHandler::cancelTracked() {
    // The reference held by m_touch passes to the local and is released at the end; with m_touch
    // already null, a callback cannot cancel the same touch again.
    eng::Touch* touch = m_touch;
    m_touch = nullptr;
    if (m_current) bubble(Phase::Cancel, touch);
    setCurrent(nullptr);
    setScene(nullptr);
    if (touch) touch->release();
}

bool KvTouchHandler::isInsideForUp(eng::Touch* touch) const {
    eng::Rect rect = screenRect(m_current->getTouchNode(), m_minUpSize);
    // Allows the finger to slip 20 units past each edge: a 100 by 40 area at (200, 100) accepts x
    // from 180 to 320 and y from 80 to 160. The point must still be inside the window.
    rect.origin.x -= 20;
    rect.origin.y -= 20;
    rect.size.width += 40;
    rect.size.height += 40;
    eng::Point point = touch->getLocation();
    return rect.containsPoint(point) && insideWindow(point);
}

// Climbs from the touched node to the root, calling the enabled responders that have a delegate;
// other nodes are passed over without ending the climb. One event object serves the whole climb
// and its coordinates are rewritten for each responder, so a delegate must not rely on them after
// its callback.
void KvTouchHandler::bubble(Phase phase, eng::Touch* touch) {
    if (!m_current) return;
    eng::Node* touched = m_current->getTouchNode();
    KvTouchResponder* cursor = m_current;
    eng::Node* node = touched;
    if (!node) return;
    touched->retain();
    node->retain();
    auto* ev = new KvTouchEvent();
    while (true) {
        if (cursor && cursor->isTouchEnable() && cursor->m_touchDelegate) {
            // Set before the callback so that cancelBeforeTouch, called from inside it, knows
            // which responder is taking over.
            m_cursor = cursor;
            KvTouchDelegate* delegate = cursor->m_touchDelegate;
            if (touch) convertTouchToNodeLocation(node, touch, ev);
            switch (phase) {
            case Phase::Down:
                delegate->onTouchDown(touched, ev);
                break;
            case Phase::Move:
                delegate->onTouchMove(touched, ev);
                break;
            case Phase::Up:
                delegate->onTouchUp(touched, ev);
                break;
            case Phase::Cancel:
                delegate->onTouchCancel(nullptr);
                break;
            }
        }
        // The parent is read after the callback, so the climb follows the tree as the delegate
        // left it. It is retained before the child is released, because that release may destroy
        // the child.
        eng::Node* parent = node->getParent();
        if (parent) parent->retain();
        node->release();
        if (!parent) break;
        node = parent;
        cursor = dynamic_cast<KvTouchResponder*>(parent);
    }
    ev->release();
    touched->release();
}

void KvTouchHandler::cancelBeforeTouch() {
    KvTouchResponder* cursor = m_cursor;
    // Does nothing when the touched responder itself is the one being called, as there is nobody
    // below it to cancel.
    if (!m_current || !cursor || cursor == m_current) return;
    eng::Node* cursorNode = cursor->getTouchNode();
    eng::Node* node = m_current->getTouchNode();
    if (!node) return;
    node->retain();
    // Tells the responders from the touched node up to, but not including, the cursor's node that
    // the latter takes the touch over. A climb in progress holds its own references and goes on.
    while (node && node != cursorNode) {
        auto* responder = dynamic_cast<KvTouchResponder*>(node);
        if (responder && responder->isTouchEnable() && responder->m_touchDelegate)
            responder->m_touchDelegate->onTouchCancel(cursorNode);
        eng::Node* parent = node->getParent();
        if (parent) parent->retain();
        node->release();
        node = parent;
    }
    if (node) node->release();
    // From here on moves and the end start at the new responder, so those below it hear no more of
    // this touch.
    setCurrent(cursor);
}

} // namespace Korvane
