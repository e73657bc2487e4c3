// A full-window node that can take touches. With touches enabled it registers with the touch
// dispatcher while it is running (from onEnter to onExit): as a standard delegate by default, or as
// a targeted one in one-by-one mode with its priority and swallowing. Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace eng {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node, public TouchDelegate {
public:
    static Layer* create();

    // Content size = window size, anchor (0.5, 0.5), positioned by its bottom-left corner.
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return _touchMode; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return _touchPriority; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return _swallowsTouches; }
    // Registers with the dispatcher according to the mode; subclasses may register otherwise.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

private:
    void unregister();
    void reregister();

    bool _touchEnabled = false;
    TouchMode _touchMode = TouchMode::AllAtOnce;
    int _touchPriority = 0;
    bool _swallowsTouches = true;
    bool _registered = false;
};

} // namespace eng
