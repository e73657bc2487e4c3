// Runs per-frame updates (by ascending priority, then order of scheduling) and interval callbacks
// (with repeat and delay), once per frame from the Director. Scheduling, unscheduling and pausing
// from inside a callback are safe: what is added during a pass first runs in the next frame, what is
// removed never runs again. Targets are not retained; a node unschedules itself when destroyed.
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One frame. Interval callbacks receive the time since they last ran.
    void update(float dt);
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // Calls target->update(dt) every frame. A target already scheduled keeps its place.
    void scheduleUpdateForTarget(Node* target, int priority, bool paused);
    void unscheduleUpdateForTarget(const Ref* target);

    // Fires after `delay`, then every `interval`, `repeat` more times (kRepeatForever: until
    // unscheduled). Scheduling the same selector again changes its interval, repeat and delay.
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                          bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
        scheduleSelector(selector, target, interval, kRepeatForever, 0, paused);
    }
    void unscheduleSelector(SEL_SCHEDULE selector, const Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    // The same for a callback known by (target, key); the target is only an identity.
    void schedule(const std::function<void(float)>& callback, const void* target, const std::string& key,
                  float interval, unsigned repeat, float delay, bool paused);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

private:
    struct UpdateEntry {
        Node* target = nullptr;
        int priority = 0;
        bool paused = false;
        bool dead = false;
    };
    struct Timer {
        SEL_SCHEDULE selector = nullptr;
        std::string key;
        Ref* ref = nullptr; // the target of a selector, kept alive during its call
        std::function<void(float)> callback;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = kRepeatForever;
        unsigned timesFired = 0;
        bool delayDone = false;
        bool dead = false;
        bool fresh = false; // added during the running pass: waits for the next frame
    };
    struct TimerTarget {
        const void* target = nullptr;
        bool paused = false;
        std::vector<std::unique_ptr<Timer>> timers;
    };

    Timer* findTimer(const void* target, SEL_SCHEDULE selector, const std::string& key) const;
    TimerTarget* findTimerTarget(const void* target) const;
    TimerTarget& timerTargetFor(const void* target, bool paused);
    void addTimer(const void* target, std::unique_ptr<Timer> timer, bool paused);
    void insertUpdate(const UpdateEntry& entry);
    void markDead(Timer* timer);
    void purge();

    std::vector<UpdateEntry> _updates;
    std::vector<UpdateEntry> _pendingUpdates;
    std::vector<std::unique_ptr<TimerTarget>> _timerTargets;
    std::unordered_map<const void*, TimerTarget*> _timerIndex;
    bool _dirty = false;       // something died since the last purge
    bool _freshTimers = false; // timers added during the pass wait to be made ready
    float _timeScale = 1;
    bool _updating = false;
};

} // namespace eng
