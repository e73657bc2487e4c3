/*
 * Keeps a layer's touch registration in step with its settings and with being on stage. It is
 * registered only while touch is enabled, from onEnter to onExit. Setters called on a layer that
 * is not running just store the value, which onEnter then uses.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

namespace eng {

Layer* Layer::create() {
    Layer* layer = new Layer();
    layer->init();
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::instance()->getWinSize());
    return true;
}

// The swallow setting is passed on only for targeted delegates; in AllAtOnce mode it has no effect
// here.
void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::instance()->getTouchDispatcher();
    if (_touchMode == TouchMode::AllAtOnce) {
        dispatcher->addStandardDelegate(this, _touchPriority);
    } else {
        dispatcher->addTargetedDelegate(this, _touchPriority, _swallowsTouches);
    }
    _registered = true;
}

// _registered makes a repeated call harmless, such as onExit after touch was switched off.
void Layer::unregister() {
    if (!_registered) return;
    _registered = false;
    Director::instance()->getTouchDispatcher()->removeDelegate(this);
}

// Mode, priority and swallowing are handed over at registration, so a change needs a removal and a
// new registration.
void Layer::reregister() {
    if (!_touchEnabled || !isRunning()) return;
    unregister();
    registerWithTouchDispatcher();
}

void Layer::setTouchEnabled(bool enabled) {
    if (_touchEnabled == enabled) return;
    _touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregister();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (_touchMode == mode) return;
    _touchMode = mode;
    reregister();
}

void Layer::setTouchPriority(int priority) {
    if (_touchPriority == priority) return;
    _touchPriority = priority;
    reregister();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (_swallowsTouches == swallows) return;
    _swallowsTouches = swallows;
    reregister();
}

void Layer::onEnter() {
    if (_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    unregister();
    Node::onExit();
}

} // namespace eng
