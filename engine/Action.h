// The base of every action: something the ActionManager steps each frame on a target node until it
// is done. Actions do not retain their target. `clone` and `reverse` hand back autoreleased actions
// (reverse gives null when an action has none). Main thread only.
#pragma once

#include "engine/LineAligned.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace eng {

class Action : public Ref, public LineAligned {
public:
    ~Action() override = default;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const { return nullptr; }
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    // Called once when the action finishes by itself.
    virtual void stop();
    // One frame of dt seconds.
    virtual void step(float dt) { (void)dt; }
    // Progress t in [0, 1].
    virtual void update(float t) { (void)t; }

    // Null once the action has stopped.
    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // Set when the action was removed from its target while it may be running (a call inside a
    // sequence that stops its own target); composite actions stop stepping their parts then.
    virtual void cancel() { _cancelled = true; }
    bool isCancelled() const { return _cancelled; }

    // Whether a step may run code that could drop the target's last owner (a call into game code,
    // a removal); the action manager keeps such an action's target alive while its actions step.
    virtual bool callsOut() const { return true; }
    // A hint for the action manager, which steps thousands of actions scattered over the heap: asks
    // the memory for the part the next step goes to, `depth` levels of parts down (a composite
    // action passes the call on); an action without parts asks for what its step writes, by
    // default its target's first line. Reads nothing that the next step would not read.
    virtual void prefetchParts(int depth) const {
        (void)depth;
        if (_target) __builtin_prefetch(_target);
    }

protected:
    Action() = default;
    Action(const Action& other) : Ref(other), _tag(other._tag) {}

    // What a composite's prefetchParts does with the part it steps into.
    static void prefetchPart(const Action* part, int depth) {
        if (!part) return;
        if (depth > 0) {
            part->prefetchParts(depth - 1);
            return;
        }
        __builtin_prefetch(part);
    }

    // The tag first, into the room the reference count leaves, and the interval's first-tick flag
    // beside the cancelled one: what a step reads of a move, a fade or a sequence then fits with the
    // subclass's own fields in one cache line, the one line a frame touches of each action.
    int _tag = kNodeTagInvalid;
    Node* _target = nullptr;
    bool _cancelled = false;
    bool _firstTick = true; // ActionInterval's
};

} // namespace eng
