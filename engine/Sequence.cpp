/*
 * Plays a list of actions back to back on one timeline. initWithActions turns the durations into
 * start times; update converts the sequence's progress into elapsed time, starts the part at
 * _current, feeds it local progress and loops on to the next one when it ends. startWithTarget
 * rewinds that cursor, so a repeated run needs it before update.
 */
#include "engine/Sequence.h"

#include <algorithm>

namespace eng {

namespace {
// In the unit of the durations. A part this close to its end counts as finished, so rounding in
// progress times duration can't hold it back for another frame.
constexpr double kTimeSlack = 1e-6;
} // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* sequence = new Sequence();
    sequence->initWithActions(actions);
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : _actions)
        action->release();
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    // Sized once: sequences are built by the hundred in a busy battle frame.
    _actions.reserve(_actions.size() + actions.size());
    _starts.reserve(_starts.size() + actions.size());
    for (FiniteTimeAction* action : actions) {
        if (!action) continue; // a missing part is skipped rather than crashing the frame
        action->retain();
        _actions.push_back(action);
        // The start is the sum of the durations before it: parts of 0.5, 0 and 1 start at 0, 0.5
        // and 0.5, for a total of 1.5.
        _starts.push_back(total);
        total += action->getDuration();
    }
    ActionInterval::initWithDuration(static_cast<float>(total));
    return true;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(_actions.size());
    for (FiniteTimeAction* action : _actions)
        copies.push_back(action->clone());
    Sequence* copy = create(copies);
    copy->setTag(_tag);
    return copy;
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(_actions.size());
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // A part without a reverse makes the whole result null; create would skip the null and
        // return a shorter sequence.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // Finished parts were already stopped in update, so only one that is under way is stopped
    // here.
    if (_current < _actions.size() && _currentStarted) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::cancel() {
    ActionInterval::cancel();
    for (FiniteTimeAction* action : _actions)
        action->cancel();
}

void Sequence::update(float t) {
    double now = static_cast<double>(t) * _duration;
    for (;;) {
        if (!_currentStarted) {
            if (_current >= _actions.size()) return;
            _running = _actions[_current];
            _runningStart = _starts[_current];
            _running->startWithTarget(_target);
            _currentStarted = true;
        }
        FiniteTimeAction* action = _running;
        double start = _runningStart;
        double length = action->getDuration();
        // With parts of 1 and 2, t = 0.5 gives now = 1.5: the first ends, and the second, starting
        // at 1, gets 0.5 / 2 = 0.25. At t >= 1 the remaining parts finish whatever the rounding.
        bool finishes = t >= 1 || now + kTimeSlack >= start + length;
        if (!finishes) {
            double local = length > 0 ? (now - start) / length : 1;
            action->update(static_cast<float>(std::min(1.0, std::max(0.0, local))));
            return;
        }
        action->update(1);
        // The part may have cancelled this sequence in its last update; then it isn't stopped here
        // and no further part starts.
        if (isCancelled()) return;
        action->stop();
        ++_current;
        _currentStarted = false;
    }
}

bool Sequence::callsOut() const {
    return std::any_of(_actions.begin(), _actions.end(),
                       [](const FiniteTimeAction* a) { return a->callsOut(); });
}

} // namespace eng
