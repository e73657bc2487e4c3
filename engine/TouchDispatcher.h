// Hands touches to delegates: first the targeted ones by ascending priority (among equal
// priorities the one added last comes first, usually the layer on top), each of which can claim a
// touch in touchBegan and, when it swallows, keep it from everyone after it; then the standard
// ones, by ascending priority, with the touches left over. Adding, removing or re-prioritising
// delegates during a dispatch takes effect when the dispatch ends, so a delegate added during a
// touch's begin does not get that begin. Registered delegates that are engine objects are retained.
// Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace eng {

class Event;
class Touch;
class TouchDelegate;

// One finger's report from the platform or a test, in design points.
struct TouchInput {
    int id = 0;
    Point location;
    double timestamp = 0;
};

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;

    // While off (a scene transition runs), touches are dropped.
    void setDispatchEvents(bool dispatch) { _dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return _dispatchEvents; }

    // The platform's (or a test's) reports. Moves and ends of unknown fingers are ignored, and so
    // is a begin for a finger that is already down.
    void handleTouchesBegin(const std::vector<TouchInput>& inputs);
    void handleTouchesMove(const std::vector<TouchInput>& inputs);
    void handleTouchesEnd(const std::vector<TouchInput>& inputs);
    void handleTouchesCancel(const std::vector<TouchInput>& inputs);
    // Forgets every finger without telling anyone.
    void resetTouches();
    unsigned activeTouchCount() const { return static_cast<unsigned>(_activeTouches.size()); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TouchDelegate* delegate = nullptr;
        int priority = 0;
        bool swallows = false;
        bool targeted = true;
        std::vector<Touch*> claimed; // targeted only; not retained (the active list owns them)
    };
    struct Change {
        enum Kind { Add, Remove, RemoveAll, Priority } kind = Add;
        Handler handler;
    };

    void dispatch(const std::vector<Touch*>& touches, Phase phase);
    void applyAdd(const Handler& handler);
    void applyRemove(TouchDelegate* delegate);
    void applyRemoveAll();
    void applyPriority(TouchDelegate* delegate, int priority);
    void applyPendingChanges();
    Touch* findActive(int id) const;
    // The active touches the inputs name, each moved to its input; inputs of unknown ids are dropped.
    std::vector<Touch*> moveActive(const std::vector<TouchInput>& inputs);
    // Dispatches the phase that ends the touches, then forgets them.
    void finishTouches(const std::vector<TouchInput>& inputs, Phase phase);
    void forgetTouch(Touch* touch);

    std::vector<Handler> _targeted;
    std::vector<Handler> _standard;
    std::vector<Change> _pending;
    std::vector<Touch*> _activeTouches; // retained
    Event* _event = nullptr;
    bool _dispatching = false;
    bool _resetPending = false;
    bool _dispatchEvents = true;
};

} // namespace eng
