// The game's one touch router. It registers once with the engine's touch dispatcher (priority 10,
// not swallowing, so the engine's own touch layers still see every touch) and hands a touch to the
// front-most enabled responder under the finger, by its place in the scene graph; down, move, up
// and cancel then bubble from that responder to every responder among its ancestors. One finger is
// tracked at a time. A scroll view may take a touch over from the buttons inside it. Main thread.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/TargetedTouchDelegate.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace eng {
class Event;
class Node;
class Scene;
class Touch;
} // namespace eng

namespace Korvane {

class KvTouchEvent;
class KvTouchResponder;

class KvTouchHandler : public eng::Ref, public eng::TargetedTouchDelegate {
public:
    // A responder deeper than this below the scene (its own node and the scene counted) is unreachable.
    static constexpr int kMaxDepth = 16;
    static constexpr int kPriority = 10;

    static KvTouchHandler* sharedHandler();

    // Appends; setIsTouchEnable keeps a responder from being listed twice.
    void addResponder(KvTouchResponder* responder);
    // Removes the first occurrence, in constant time: closing a list of many rows stays linear.
    void removeResponder(KvTouchResponder* responder);
    // In the order added.
    const std::vector<KvTouchResponder*>& getResponders() const;

    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    void touchMoved(eng::Touch* touch, eng::Event* event) override;
    void touchEnded(eng::Touch* touch, eng::Event* event) override;
    void touchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Called by a scroll view from its onTouchMove: the responders between the touched one and the
    // scroll view are cancelled and the scroll view becomes the touched responder.
    void cancelBeforeTouch();
    // The tracked engine touch, or null.
    eng::Touch* currentUITouch() const { return m_touch; }
    KvTouchResponder* getCurrentResponder() const { return m_current; }
    // The responder whose delegate is being called while an event bubbles; a scroll view may name
    // itself as the point up to which cancelBeforeTouch cancels.
    KvTouchResponder* getCursor() const { return m_cursor; }
    void setCursor(KvTouchResponder* cursor) { m_cursor = cursor; }

    // Fills every field of the event for one receiving node.
    static void convertTouchToNodeLocation(eng::Node* node, eng::Touch* touch, KvTouchEvent* event);

    // The release counts as inside within this size about a small node's centre, plus 20 points.
    eng::Size m_minUpSize = eng::Size(25, 25);

private:
    enum class Phase { Down, Move, Up, Cancel };

    KvTouchHandler() = default;
    ~KvTouchHandler() override;
    void registerWithDispatcher();
    // After an engine reset: forgets the touch and registers again, telling nobody.
    void onEngineReset();
    void bubble(Phase phase, eng::Touch* touch);
    void setCurrent(KvTouchResponder* responder);
    void setScene(eng::Scene* scene);
    void cancelTracked();
    bool isInsideForUp(eng::Touch* touch) const;
    // Drops the slots emptied by removals.
    void compactResponders() const;

    // Where a listed responder's first occurrence sits, and how often it is listed.
    struct Listing {
        std::size_t slot = 0;
        unsigned count = 0;
    };

    eng::Scene* m_scene = nullptr; // retained while a touch is tracked
    // A removed responder leaves a null slot until the list is read or holes outnumber the rest.
    mutable std::vector<KvTouchResponder*> m_responders;
    mutable std::unordered_map<const KvTouchResponder*, Listing> m_listings;
    mutable std::size_t m_holes = 0;
    KvTouchResponder* m_current = nullptr; // its node retained
    KvTouchResponder* m_cursor = nullptr;
    eng::Touch* m_touch = nullptr; // retained
};

} // namespace Korvane
