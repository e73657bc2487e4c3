/*
 * Turns the platform's touch inputs into Touch objects and sends them to the registered delegates.
 * Each touch goes through the targeted handlers in list order, and those nobody swallowed then go
 * to the standard handlers as one set. A Touch is created at the begin, found again by its id for
 * moves, and released once its end or cancel has been sent. While a dispatch runs, changes to the
 * handler lists and calls to resetTouches are put off, and the outermost dispatch carries them out
 * at its end.
 */
#include "engine/TouchDispatcher.h"

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

#include <algorithm>

namespace eng {

namespace {

// A delegate that is not a Ref is held as a bare pointer, so it must be removed before it is
// destroyed.
void retainDelegate(TouchDelegate* delegate) {
    if (Ref* object = dynamic_cast<Ref*>(delegate)) object->retain();
}

void releaseDelegate(TouchDelegate* delegate) {
    if (Ref* object = dynamic_cast<Ref*>(delegate)) object->release();
}

} // namespace

TouchDispatcher::TouchDispatcher() : _event(new Event()) {}

TouchDispatcher::~TouchDispatcher() {
    applyRemoveAll();
    resetTouches();
    _event->release();
}

// Looks at the applied lists only; an add or remove still waiting in _pending does not show here.
bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    for (const Handler& h : _targeted) {
        if (h.delegate == delegate) return true;
    }
    for (const Handler& h : _standard) {
        if (h.delegate == delegate) return true;
    }
    return false;
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    Change change;
    change.kind = Change::Add;
    change.handler.delegate = delegate;
    change.handler.priority = priority;
    change.handler.swallows = swallowsTouches;
    change.handler.targeted = true;
    // Inserting now would shift the indices the running dispatch is using and could move the
    // handlers it refers to.
    if (_dispatching) {
        _pending.push_back(change);
    } else {
        applyAdd(change.handler);
    }
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate) return;
    Change change;
    change.kind = Change::Add;
    change.handler.delegate = delegate;
    change.handler.priority = priority;
    change.handler.targeted = false;
    if (_dispatching) {
        _pending.push_back(change);
    } else {
        applyAdd(change.handler);
    }
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    if (_dispatching) {
        Change change;
        change.kind = Change::Remove;
        change.handler.delegate = delegate;
        _pending.push_back(change);
    } else {
        applyRemove(delegate);
    }
}

void TouchDispatcher::removeAllDelegates() {
    if (_dispatching) {
        Change change;
        change.kind = Change::RemoveAll;
        _pending.push_back(change);
    } else {
        applyRemoveAll();
    }
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    if (!delegate) return;
    if (_dispatching) {
        Change change;
        change.kind = Change::Priority;
        change.handler.delegate = delegate;
        change.handler.priority = priority;
        _pending.push_back(change);
    } else {
        applyPriority(delegate, priority);
    }
}

// Both lists are kept in rising priority, so lower numbers hear a touch first. Adding priority 5
// to a list of 0, 5, 9 puts it at index 1.
void TouchDispatcher::applyAdd(const Handler& handler) {
    // A delegate has one registration across both lists. A second add is dropped, even with
    // another priority or kind; use setPriority to move it.
    if (isRegistered(handler.delegate)) return;
    std::vector<Handler>& list = handler.targeted ? _targeted : _standard;
    // Before every handler of an equal or higher priority: the newest of equals goes first.
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const Handler& h) { return h.priority >= handler.priority; });
    retainDelegate(handler.delegate);
    list.insert(at, handler);
}

void TouchDispatcher::applyRemove(TouchDelegate* delegate) {
    for (std::vector<Handler>* list : {&_targeted, &_standard}) {
        auto found = std::find_if(list->begin(), list->end(),
                                  [&](const Handler& h) { return h.delegate == delegate; });
        if (found != list->end()) {
            // The entry goes before the release, so a delegate destroyed by it is no longer
            // listed. The touches it had claimed are forgotten with the entry.
            list->erase(found);
            releaseDelegate(delegate);
            return;
        }
    }
}

void TouchDispatcher::applyRemoveAll() {
    std::vector<Handler> targeted, standard;
    // Swapped out first, so the lists are already empty if a release destroys a delegate and its
    // destructor calls back into the dispatcher.
    targeted.swap(_targeted);
    standard.swap(_standard);
    for (Handler& h : targeted)
        releaseDelegate(h.delegate);
    for (Handler& h : standard)
        releaseDelegate(h.delegate);
}

void TouchDispatcher::applyPriority(TouchDelegate* delegate, int priority) {
    for (std::vector<Handler>* list : {&_targeted, &_standard}) {
        auto found = std::find_if(list->begin(), list->end(),
                                  [&](const Handler& h) { return h.delegate == delegate; });
        if (found == list->end()) continue;
        // Moving a copy keeps the swallow flag and the claimed touches, so a touch in progress
        // still reaches this delegate. The reference taken at the add moves along, hence no retain
        // or release.
        Handler handler = *found;
        list->erase(found);
        handler.priority = priority;
        auto at = std::find_if(list->begin(), list->end(),
                               [&](const Handler& h) { return h.priority >= priority; });
        list->insert(at, handler);
        return;
    }
}

void TouchDispatcher::applyPendingChanges() {
    std::vector<Change> pending;
    // Runs with _dispatching already false, so a change made from a destructor here takes effect
    // at once and does not grow the vector being walked. The order of the calls is kept: a remove
    // followed by an add registers the delegate afresh.
    pending.swap(_pending);
    for (const Change& change : pending) {
        switch (change.kind) {
        case Change::Add:
            applyAdd(change.handler);
            break;
        case Change::Remove:
            applyRemove(change.handler.delegate);
            break;
        case Change::RemoveAll:
            applyRemoveAll();
            break;
        case Change::Priority:
            applyPriority(change.handler.delegate, change.handler.priority);
            break;
        }
    }
}

void TouchDispatcher::dispatch(const std::vector<Touch*>& touches, Phase phase) {
    if (touches.empty()) return;
    bool outer = !_dispatching; // a touch injected from inside a callback nests
    _dispatching = true;
    // Swallowed touches are taken out of this copy, as the loop below is still walking the
    // original.
    std::vector<Touch*> leftover = touches;

    for (Touch* touch : touches) {
        for (std::size_t i = 0; i < _targeted.size(); ++i) {
            Handler& handler = _targeted[i];
            TouchDelegate* delegate = handler.delegate;
            bool claimed = false;
            if (phase == Phase::Began) {
                claimed = delegate->touchBegan(touch, _event);
                // This claim is what lets the later phases of the touch reach the handler.
                if (claimed) _targeted[i].claimed.push_back(touch);
            } else {
                auto found = std::find(handler.claimed.begin(), handler.claimed.end(), touch);
                // A handler that did not claim the touch at its begin hears nothing more of it,
                // and the next handler is tried.
                if (found == handler.claimed.end()) continue;
                claimed = true;
                // Erased before the callback, because a touch injected from inside it could change
                // the claimed list and make found invalid.
                if (phase == Phase::Ended || phase == Phase::Cancelled) handler.claimed.erase(found);
                if (phase == Phase::Moved) delegate->touchMoved(touch, _event);
                if (phase == Phase::Ended) delegate->touchEnded(touch, _event);
                if (phase == Phase::Cancelled) delegate->touchCancelled(touch, _event);
            }
            // It takes both a claim and the swallow flag to stop a touch; a handler that claims
            // without swallowing lets it go on. The leftover set is built anew for each phase, so
            // a swallowed touch is kept from the standard handlers in its moves and end as well.
            if (claimed && _targeted[i].swallows) {
                leftover.erase(std::remove(leftover.begin(), leftover.end(), touch), leftover.end());
                break;
            }
        }
    }

    if (!leftover.empty()) {
        for (std::size_t i = 0; i < _standard.size(); ++i) {
            TouchDelegate* delegate = _standard[i].delegate;
            switch (phase) {
            case Phase::Began:
                delegate->touchesBegan(leftover, _event);
                break;
            case Phase::Moved:
                delegate->touchesMoved(leftover, _event);
                break;
            case Phase::Ended:
                delegate->touchesEnded(leftover, _event);
                break;
            case Phase::Cancelled:
                delegate->touchesCancelled(leftover, _event);
                break;
            }
        }
    }

    // A nested dispatch stops here and leaves the queued changes to the outer one, whose loops are
    // still running.
    if (!outer) return;
    _dispatching = false;
    applyPendingChanges();
    if (_resetPending) {
        _resetPending = false;
        resetTouches();
    }
}

Touch* TouchDispatcher::findActive(int id) const {
    for (Touch* touch : _activeTouches) {
        if (touch->getID() == id) return touch;
    }
    return nullptr;
}

// The pointer is only compared until it is found in the active list, since the touch behind it may
// already be released.
void TouchDispatcher::forgetTouch(Touch* touch) {
    auto found = std::find(_activeTouches.begin(), _activeTouches.end(), touch);
    if (found == _activeTouches.end()) return; // already forgotten by a reset during the dispatch
    _activeTouches.erase(found);
    // Claims can remain when no end was dispatched, as after a reset or with events switched off.
    // Left in place they would dangle, and a new Touch at the same address would look claimed.
    for (Handler& h : _targeted)
        h.claimed.erase(std::remove(h.claimed.begin(), h.claimed.end(), touch), h.claimed.end());
    touch->release();
}

void TouchDispatcher::handleTouchesBegin(const std::vector<TouchInput>& inputs) {
    std::vector<Touch*> touches;
    for (const TouchInput& input : inputs) {
        // An id that is still down keeps its first Touch. This also catches the same id twice in
        // one batch, because each new touch joins the active list before the next input is
        // checked.
        if (findActive(input.id)) continue;
        Touch* touch = new Touch();
        touch->start(input.id, input.location, input.timestamp);
        // The active list takes over the reference from new, and forgetTouch gives it back.
        _activeTouches.push_back(touch);
        touches.push_back(touch);
    }
    // With events off the touch is still tracked. If they are switched on before it ends, standard
    // handlers hear the rest of it, but targeted ones do not, as none could claim it.
    if (_dispatchEvents) dispatch(touches, Phase::Began);
}

// Inputs whose id is not active are skipped. Ends and cancels pass through here too, so their
// final position is stored before the delegates are told.
std::vector<Touch*> TouchDispatcher::moveActive(const std::vector<TouchInput>& inputs) {
    std::vector<Touch*> touches;
    for (const TouchInput& input : inputs) {
        Touch* touch = findActive(input.id);
        if (!touch) continue;
        touch->moveTo(input.location, input.timestamp);
        touches.push_back(touch);
    }
    return touches;
}

void TouchDispatcher::finishTouches(const std::vector<TouchInput>& inputs, Phase phase) {
    std::vector<Touch*> touches = moveActive(inputs);
    // Sent before the touches are forgotten, since the delegates receive the Touch objects
    // themselves.
    if (_dispatchEvents) dispatch(touches, phase);
    for (Touch* touch : touches)
        forgetTouch(touch);
}

void TouchDispatcher::handleTouchesMove(const std::vector<TouchInput>& inputs) {
    std::vector<Touch*> touches = moveActive(inputs);
    if (_dispatchEvents) dispatch(touches, Phase::Moved);
}

void TouchDispatcher::handleTouchesEnd(const std::vector<TouchInput>& inputs) {
    finishTouches(inputs, Phase::Ended);
}

void TouchDispatcher::handleTouchesCancel(const std::vector<TouchInput>& inputs) {
    finishTouches(inputs, Phase::Cancelled);
}

void TouchDispatcher::resetTouches() {
    if (_dispatching) {
        // The touches are in use by the running dispatch; forget them when it ends.
        _resetPending = true;
        return;
    }
    // Walks a copy, because forgetTouch erases from _activeTouches. The delegates get no cancel
    // for touches dropped this way.
    std::vector<Touch*> touches = _activeTouches;
    for (Touch* touch : touches)
        forgetTouch(touch);
}

} // namespace eng
