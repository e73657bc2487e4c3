#include "engine/ActionManager.h"

#include "engine/Action.h"

#include <algorithm>

namespace eng {

std::size_t ActionManager::find(const Node* target) const {
    auto found = _byTarget.find(target);
    return found == _byTarget.end() ? kNone : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    std::size_t e = find(target);
    if (e == kNone) {
        e = _elements.size();
        Element made;
        made.target = target;
        made.paused = paused;
        _elements.push_back(std::move(made));
        _byTarget[target] = e;
    }
    action->retain();
    Element& element = _elements[e];
    if (!element.first && !element.more) {
        element.first = action;
    } else {
        if (!element.more) element.more = std::make_unique<std::vector<Action*>>();
        element.more->push_back(action);
    }
    ++element.live;
    if (action->callsOut()) element.retainsTarget = true;
    action->startWithTarget(target);
}

void ActionManager::removeAt(std::size_t e, std::size_t index) {
    Element& element = _elements[e];
    Action*& held = slot(element, index);
    Action* action = held;
    if (!action) return;
    held = nullptr;
    if (!element.holes) {
        element.holes = true;
        _holey.push_back(e);
    }
    if (--element.live == 0) {
        // Forget the target now: it may be destroyed and its address reused before the purge.
        element.dead = true;
        ++_deadElements;
        _byTarget.erase(element.target);
    }
    action->cancel();
    // During the pass the action may be the one stepping: it goes when the pass is over.
    if (_updating) {
        _removedInPass.push_back(action);
    } else {
        action->release();
    }
}

bool ActionManager::removeFrom(std::size_t e, const Action* action) {
    const Element& element = _elements[e];
    for (std::size_t i = 0; i < slotCount(element); ++i) {
        if (slot(element, i) == action) {
            removeAt(e, i);
            return true;
        }
    }
    return false;
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    if (const Node* target = action->getTarget()) {
        const std::size_t e = find(target);
        if (e != kNone) removeFrom(e, action);
        return;
    }
    // A stopped action has let go of its target; actions keep no second pointer to it (a frame
    // reads one line of each), so the rare removal of one looks through every target.
    for (std::size_t e = 0; e < _elements.size(); ++e) {
        if (!_elements[e].dead && removeFrom(e, action)) return;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    const std::size_t e = find(target);
    if (e == kNone) return;
    const Element& element = _elements[e];
    for (std::size_t i = 0; i < slotCount(element); ++i) {
        const Action* action = slot(element, i);
        if (action && action->getTag() == tag) {
            removeAt(e, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    const std::size_t e = find(target);
    if (e == kNone) return;
    // Read afresh at every step: releasing an action may run code that adds elements.
    for (std::size_t i = 0; i < slotCount(_elements[e]) && !_elements[e].dead; ++i)
        removeAt(e, i);
}

void ActionManager::removeAllActions() {
    for (std::size_t e = 0; e < _elements.size(); ++e) {
        for (std::size_t i = 0; i < slotCount(_elements[e]) && !_elements[e].dead; ++i)
            removeAt(e, i);
    }
    if (!_updating) purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const std::size_t e = find(target);
    if (e == kNone) return nullptr;
    const Element& element = _elements[e];
    for (std::size_t i = 0; i < slotCount(element); ++i) {
        Action* action = slot(element, i);
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const std::size_t e = find(target);
    return e == kNone ? 0 : _elements[e].live;
}

void ActionManager::pauseTarget(Node* target) {
    const std::size_t e = find(target);
    if (e != kNone) _elements[e].paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    const std::size_t e = find(target);
    if (e != kNone) _elements[e].paused = false;
}

void ActionManager::prefetchAhead(std::size_t e) const {
    // Each action and what it writes sit apart on the heap, and every step waits for them: asking
    // some elements ahead for the first action, nearer for the parts it steps into (a repeat's
    // sequence, then the sequence's running part) and nearest for what that part writes (a move's
    // node, a fade's colour side) lets the waits overlap instead of following one another. The
    // manager itself reads nothing of a target, so nothing of it is asked for here. Hints only.
    constexpr std::size_t kFar = 24;
    constexpr std::size_t kMiddle = 16;
    constexpr std::size_t kNear = 8;
    constexpr std::size_t kNearest = 4;
    const std::size_t count = _elements.size();
    // A removed action leaves its slot empty until the purge.
    if (e + kFar < count && _elements[e + kFar].first) __builtin_prefetch(_elements[e + kFar].first);
    if (e + kMiddle < count && _elements[e + kMiddle].first) _elements[e + kMiddle].first->prefetchParts(0);
    if (e + kNear < count && _elements[e + kNear].first) _elements[e + kNear].first->prefetchParts(1);
    if (e + kNearest < count && _elements[e + kNearest].first)
        _elements[e + kNearest].first->prefetchParts(2);
}

void ActionManager::update(float dt) {
    const bool wasUpdating = _updating;
    _updating = true;
    // By index, and the element read afresh after every step: a step may add targets, which moves
    // the array.
    for (std::size_t e = 0; e < _elements.size(); ++e) {
        prefetchAhead(e);
        const Element* element = &_elements[e];
        if (element->paused || element->dead) continue;
        Node* target = element->target;
        bool retained = false;
        for (std::size_t i = 0; i < slotCount(*element); ++i) {
            Action* action = slot(*element, i);
            if (!action) continue;
            // A call inside an action may drop the target's last owner; keep it until its actions ran.
            if (!retained && element->retainsTarget) {
                target->retain();
                retained = true;
            }
            action->step(dt);
            element = &_elements[e];
            if (slot(*element, i) == action && action->isDone()) {
                action->stop();
                if (slot(_elements[e], i) == action) removeAt(e, i);
                element = &_elements[e];
            }
            if (element->paused || element->dead) break;
        }
        if (retained) target->release();
    }
    _updating = wasUpdating;
    if (_updating) return;
    std::vector<Action*> removed;
    removed.swap(_removedInPass);
    for (Action* action : removed)
        action->release();
    // The emptied room goes back for the next pass.
    if (_removedInPass.empty()) {
        removed.clear();
        _removedInPass.swap(removed);
    }
    purge();
}

void ActionManager::purge() {
    // Only the elements that lost an action are touched: a frame in which no action ended costs
    // nothing here.
    for (std::size_t e : _holey) {
        if (e >= _elements.size()) continue;
        Element& element = _elements[e];
        element.holes = false;
        if (element.dead) {
            element.first = nullptr;
            element.more.reset();
            continue;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < slotCount(element); ++i) {
            if (Action* action = slot(element, i)) slot(element, kept++) = action;
        }
        if (kept == 0) element.first = nullptr;
        if (kept <= 1) {
            element.more.reset();
        } else {
            element.more->resize(kept - 1);
        }
    }
    _holey.clear();
    // Dead elements keep their place until they are as many as the live ones, so that dropping
    // them costs a constant per element that died.
    if (_deadElements == 0) return;
    if (_deadElements < _elements.size() && (_deadElements <= 16 || 2 * _deadElements <= _elements.size()))
        return;
    std::size_t kept = 0;
    for (std::size_t e = 0; e < _elements.size(); ++e) {
        if (_elements[e].dead) continue;
        if (kept != e) {
            _elements[kept] = std::move(_elements[e]);
            _byTarget[_elements[kept].target] = kept;
        }
        ++kept;
    }
    _elements.resize(kept);
    _deadElements = 0;
}

} // namespace eng
