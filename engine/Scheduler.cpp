/*
 * Runs one pass per frame: first the per-node updates, then the timers, grouped by target. While a
 * pass runs, removals only set a dead flag, new updates wait in _pendingUpdates, and new timers
 * join their group marked fresh so that the pass skips them. purge() settles all of this when the
 * pass ends, or at once for a removal made outside one. _timerIndex finds a target's group by
 * address and must change together with _timerTargets, which owns the groups.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace eng {

namespace {
// Frame steps are floats; a small allowance keeps sixty steps of 1/60 s from missing a 1 s timer.
constexpr double kTimeSlack = 1e-6;
} // namespace

void Scheduler::update(float dt) {
    double step = static_cast<double>(dt) * _timeScale;
    _updating = true;

    for (std::size_t i = 0; i < _updates.size(); ++i) {
        // Read just before each call, so a node unscheduled or paused by an earlier update is
        // already skipped in this pass.
        if (_updates[i].dead || _updates[i].paused) continue;
        // The update may remove the node from its tree; keep it alive until the call returns.
        Node* target = _updates[i].target;
        target->retain();
        target->update(static_cast<float>(step));
        target->release();
    }

    // Both loops go by index and reread the size, since a callback may add groups or timers and
    // move the vectors. The objects themselves sit behind unique_ptr and stay put until purge().
    for (std::size_t t = 0; t < _timerTargets.size(); ++t) {
        TimerTarget* owner = _timerTargets[t].get();
        for (std::size_t i = 0; i < owner->timers.size(); ++i) {
            // Checked before each timer, so a callback that pauses its own target also holds back
            // the timers after it.
            if (owner->paused) break;
            Timer* timer = owner->timers[i].get();
            if (timer->dead || timer->fresh) continue;
            timer->elapsed += step;
            // The first firing waits for the delay if there is one, later ones for the interval:
            // delay 2 and interval 0.5 fire at 2, 2.5 and 3 seconds.
            double due = timer->delayDone ? timer->interval : timer->delay;
            if (timer->elapsed + kTimeSlack < due) continue;
            float reported = static_cast<float>(timer->elapsed);
            // Keeping the overshoot stops the rhythm from drifting: 1.2 s against an interval of 1
            // leaves 0.2, while 2.5 leaves 1.5, more than an interval, and drops to 0 below. With
            // an interval of 0 the timer fires every frame and reports that frame's step.
            timer->elapsed = std::max(0.0, timer->elapsed - due);
            if (timer->elapsed > timer->interval) timer->elapsed = 0; // after a long frame, no catch-up burst
            timer->delayDone = true;
            ++timer->timesFired;
            // repeat counts the firings after the first: 2 gives three calls, 0 gives one.
            bool last = timer->repeat != kRepeatForever && timer->timesFired > timer->repeat;
            // Marked before the call, so a callback that schedules itself again gets a new timer
            // instead of changing the one that is ending.
            if (last) markDead(timer);
            // The callback may add timers (reallocating the list), unschedule this one or schedule
            // it again (replacing its callback): call through copies. A selector is called directly,
            // as copying its callback would cost a heap block per timer per frame.
            if (SEL_SCHEDULE selector = timer->selector) {
                Ref* ref = timer->ref;
                ref->retain();
                (ref->*selector)(reported);
                ref->release();
            } else {
                std::function<void(float)> callback = timer->callback;
                callback(reported);
            }
        }
    }

    _updating = false;
    purge();
}

void Scheduler::markDead(Timer* timer) {
    if (timer->dead) return;
    timer->dead = true;
    _dirty = true;
}

void Scheduler::purge() {
    if (!_dirty && _pendingUpdates.empty() && !_freshTimers) return;
    _dirty = false;
    _freshTimers = false;
    _updates.erase(
        std::remove_if(_updates.begin(), _updates.end(), [](const UpdateEntry& e) { return e.dead; }),
        _updates.end());
    std::vector<UpdateEntry> pending;
    pending.swap(_pendingUpdates);
    for (const UpdateEntry& entry : pending)
        insertUpdate(entry);
    for (auto& owner : _timerTargets) {
        auto& timers = owner->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(),
                                    [](const std::unique_ptr<Timer>& t) { return t->dead; }),
                     timers.end());
        for (auto& timer : timers)
            timer->fresh = false;
    }
    std::vector<std::unique_ptr<TimerTarget>> kept;
    kept.reserve(_timerTargets.size());
    for (auto& owner : _timerTargets) {
        if (owner->timers.empty()) {
            // The index entry goes while the group is still alive to give its target; the group is
            // freed when the old vector, swapped into kept, goes out of scope.
            _timerIndex.erase(owner->target);
        } else {
            kept.push_back(std::move(owner));
        }
    }
    _timerTargets.swap(kept);
}

void Scheduler::insertUpdate(const UpdateEntry& entry) {
    // upper_bound places the entry after those of equal priority: a new 0 among 0, 0, 5 becomes
    // the third, which keeps the order of scheduling. The list must stay sorted for this search to
    // work.
    auto at =
        std::upper_bound(_updates.begin(), _updates.end(), entry,
                         [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
    _updates.insert(at, entry);
}

void Scheduler::scheduleUpdateForTarget(Node* target, int priority, bool paused) {
    if (!target) return;
    // A live entry wins, and the new priority and paused state are ignored. A dead one does not
    // count, so a node unscheduled and scheduled again within a pass gets a new entry.
    for (const UpdateEntry& e : _updates) {
        if (e.target == target && !e.dead) return;
    }
    for (const UpdateEntry& e : _pendingUpdates) {
        if (e.target == target) return;
    }
    UpdateEntry entry;
    entry.target = target;
    entry.priority = priority;
    entry.paused = paused;
    if (_updating) {
        _pendingUpdates.push_back(entry);
    } else {
        insertUpdate(entry);
    }
}

void Scheduler::unscheduleUpdateForTarget(const Ref* target) {
    for (UpdateEntry& e : _updates) {
        if (e.target == target && !e.dead) {
            e.dead = true;
            _dirty = true;
        }
    }
    // Pending entries are not being walked, so they can go at once even during a pass.
    _pendingUpdates.erase(std::remove_if(_pendingUpdates.begin(), _pendingUpdates.end(),
                                         [target](const UpdateEntry& e) { return e.target == target; }),
                          _pendingUpdates.end());
    if (!_updating) purge();
}

Scheduler::TimerTarget* Scheduler::findTimerTarget(const void* target) const {
    auto found = _timerIndex.find(target);
    return found == _timerIndex.end() ? nullptr : found->second;
}

Scheduler::TimerTarget& Scheduler::timerTargetFor(const void* target, bool paused) {
    if (TimerTarget* found = findTimerTarget(target)) return *found;
    auto owner = std::make_unique<TimerTarget>();
    owner->target = target;
    owner->paused = paused;
    _timerIndex[target] = owner.get();
    _timerTargets.push_back(std::move(owner));
    return *_timerTargets.back();
}

// A null selector means a search by key that passes over selector timers, so the two kinds never
// match each other. Dead timers are skipped, so a new one with the same identity may stand beside
// them until the purge.
Scheduler::Timer* Scheduler::findTimer(const void* target, SEL_SCHEDULE selector,
                                       const std::string& key) const {
    TimerTarget* owner = findTimerTarget(target);
    if (!owner) return nullptr;
    for (const auto& timer : owner->timers) {
        if (timer->dead) continue;
        if (selector ? timer->selector == selector : (!timer->selector && timer->key == key))
            return timer.get();
    }
    return nullptr;
}

void Scheduler::addTimer(const void* target, std::unique_ptr<Timer> timer, bool paused) {
    // A live timer is changed in place and its elapsed time and count carry on: one that has fired
    // twice keeps that 2 against the new repeat.
    if (Timer* existing = findTimer(target, timer->selector, timer->key)) {
        existing->interval = timer->interval;
        existing->repeat = timer->repeat;
        existing->delay = timer->delay;
        existing->callback = timer->callback;
        return;
    }
    timer->fresh = _updating;
    if (_updating) _freshTimers = true;
    timer->delayDone = timer->delay <= 0;
    TimerTarget& owner = timerTargetFor(target, paused);
    // An entry whose timers all died this pass may belong to a destroyed object whose address is
    // now reused: the newcomer's paused state wins.
    bool allDead = std::all_of(owner.timers.begin(), owner.timers.end(),
                               [](const std::unique_ptr<Timer>& t) { return t->dead; });
    if (allDead) owner.paused = paused;
    owner.timers.push_back(std::move(timer));
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat,
                                 float delay, bool paused) {
    if (!selector || !target) return;
    auto timer = std::make_unique<Timer>();
    timer->selector = selector;
    timer->ref = target;
    timer->callback = [target, selector](float dt) { (target->*selector)(dt); };
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    addTimer(target, std::move(timer), paused);
}

void Scheduler::schedule(const std::function<void(float)>& callback, const void* target,
                         const std::string& key, float interval, unsigned repeat, float delay, bool paused) {
    if (!callback || !target) return;
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->callback = callback;
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    addTimer(target, std::move(timer), paused);
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, const Ref* target) {
    if (Timer* timer = findTimer(target, selector, std::string())) markDead(timer);
    if (!_updating) purge();
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = findTimer(target, nullptr, key)) markDead(timer);
    if (!_updating) purge();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(target, selector, std::string()) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, nullptr, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (TimerTarget* owner = findTimerTarget(target)) {
        for (auto& timer : owner->timers)
            markDead(timer.get());
    }
    unscheduleUpdateForTarget(static_cast<const Ref*>(target));
}

void Scheduler::unscheduleAll() {
    _dirty = true;
    for (UpdateEntry& e : _updates)
        e.dead = true;
    _pendingUpdates.clear();
    for (auto& owner : _timerTargets) {
        for (auto& timer : owner->timers)
            timer->dead = true;
    }
    if (!_updating) purge();
}

// The pause is stored on the entries and the timer group, so a target with nothing scheduled has
// nowhere to keep it.
void Scheduler::pauseTarget(const void* target) {
    for (UpdateEntry& e : _updates) {
        if (e.target == target) e.paused = true;
    }
    for (UpdateEntry& e : _pendingUpdates) {
        if (e.target == target) e.paused = true;
    }
    if (TimerTarget* owner = findTimerTarget(target)) owner->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (UpdateEntry& e : _updates) {
        if (e.target == target) e.paused = false;
    }
    for (UpdateEntry& e : _pendingUpdates) {
        if (e.target == target) e.paused = false;
    }
    if (TimerTarget* owner = findTimerTarget(target)) owner->paused = false;
}

// The timer group answers first, then the updates; a target with nothing scheduled counts as not
// paused.
bool Scheduler::isTargetPaused(const void* target) const {
    if (TimerTarget* owner = findTimerTarget(target)) return owner->paused;
    for (const UpdateEntry& e : _updates) {
        if (e.target == target && !e.dead) return e.paused;
    }
    for (const UpdateEntry& e : _pendingUpdates) {
        if (e.target == target) return e.paused;
    }
    return false;
}

} // namespace eng
