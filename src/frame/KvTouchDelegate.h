// What a touchable widget hears from the game's touch router. The node argument is always the
// touched responder's node, also when an ancestor's delegate is called while the event bubbles.
// Every callback does nothing unless overridden.
#pragma once

namespace eng {
class Node;
}

namespace Korvane {

class KvTouchEvent;

class KvTouchDelegate {
public:
    virtual ~KvTouchDelegate() = default;

    virtual void onTouchDown(eng::Node* node, KvTouchEvent* event) { (void)node, (void)event; }
    // The router never calls it.
    virtual void onDoubleTouchDown(eng::Node* node, KvTouchEvent* event) { (void)node, (void)event; }
    virtual void onTouchUpInside(eng::Node* node, KvTouchEvent* event) { (void)node, (void)event; }
    virtual void onTouchUpOutside(eng::Node* node, KvTouchEvent* event) { (void)node, (void)event; }
    virtual void onTouchUp(eng::Node* node, KvTouchEvent* event) { (void)node, (void)event; }
    virtual void onTouchMove(eng::Node* node, KvTouchEvent* event) { (void)node, (void)event; }
    // The node is null when the platform cancelled the touch, else the responder taking it over.
    virtual void onTouchCancel(eng::Node* node) { (void)node; }
};

} // namespace Korvane
