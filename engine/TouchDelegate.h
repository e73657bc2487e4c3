// What a touch delegate may hear. Targeted delegates get one touch at a time and claim it by
// returning true from touchBegan; standard delegates get every unswallowed touch as a set.
// A delegate that is also an engine object is retained while it is registered.
#pragma once

#include <vector>

namespace eng {

class Event;
class Touch;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    virtual bool touchBegan(Touch* touch, Event* event) {
        (void)touch, (void)event;
        return false;
    }
    virtual void touchMoved(Touch* touch, Event* event) { (void)touch, (void)event; }
    virtual void touchEnded(Touch* touch, Event* event) { (void)touch, (void)event; }
    virtual void touchCancelled(Touch* touch, Event* event) { (void)touch, (void)event; }

    virtual void touchesBegan(const std::vector<Touch*>& touches, Event* event) {
        (void)touches, (void)event;
    }
    virtual void touchesMoved(const std::vector<Touch*>& touches, Event* event) {
        (void)touches, (void)event;
    }
    virtual void touchesEnded(const std::vector<Touch*>& touches, Event* event) {
        (void)touches, (void)event;
    }
    virtual void touchesCancelled(const std::vector<Touch*>& touches, Event* event) {
        (void)touches, (void)event;
    }
};

} // namespace eng
