/*
 * Runs several actions at once on one target. initWithActions takes the longest duration as its
 * own, startWithTarget starts the parts together, and update turns progress into elapsed time and
 * gives each part its own fraction. _finished runs parallel to _actions and keeps update and stop
 * away from parts that have ended.
 */
#include "engine/Spawn.h"

#include <algorithm>

namespace eng {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* spawn = new Spawn();
    spawn->initWithActions(actions);
    spawn->autorelease();
    return spawn;
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : _actions)
        action->release();
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        _actions.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    // Sized from _actions, not from the argument, because null entries were skipped.
    _finished.assign(_actions.size(), false);
    ActionInterval::initWithDuration(longest);
    return true;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : _actions)
        copies.push_back(action->clone());
    Spawn* copy = create(copies);
    copy->setTag(_tag);
    return copy;
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* action : _actions) {
        FiniteTimeAction* r = action->reverse();
        // One part without a reverse makes the whole result null instead of a spawn that lacks it.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Clears the marks of an earlier run; otherwise update would skip those parts.
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* action : _actions)
        action->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_finished[i]) _actions[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::cancel() {
    ActionInterval::cancel();
    for (FiniteTimeAction* action : _actions)
        action->cancel();
}

void Spawn::update(float t) {
    double now = static_cast<double>(t) * _duration;
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* action = _actions[i];
        double length = action->getDuration();
        // With parts of 1 and 4, t = 0.5 gives now = 2: the first gets 1 and ends, the second gets
        // 0.5. A zero-length part gets 1 at the first update, which also avoids dividing by zero.
        double local = t >= 1 || length <= 0 ? 1 : std::min(1.0, now / length);
        action->update(static_cast<float>(local));
        // A part may cancel the spawn from its update; then it isn't stopped here and the later
        // parts get no update.
        if (isCancelled()) return;
        if (local >= 1) {
            _finished[i] = true;
            action->stop();
        }
    }
}

bool Spawn::callsOut() const {
    return std::any_of(_actions.begin(), _actions.end(),
                       [](const FiniteTimeAction* a) { return a->callsOut(); });
}

} // namespace eng
