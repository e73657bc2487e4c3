// Runs actions one after the other. Each part is started when the one before it ends and gets
// progress 1 exactly once, also when a long frame jumps over several parts; zero-duration parts
// (calls, show, hide) run at their point in time. A part that stops the sequence's target (a call
// that removes it with clean-up) ends the sequence there.
#pragma once

#include "engine/ActionInterval.h"

#include <initializer_list>
#include <vector>

namespace eng {

class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Sequence() override;

    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void cancel() override;
    void prefetchParts(int depth) const override { prefetchPart(_running, depth); }
    bool callsOut() const override;

private:
    // The step under way, its start and its place while _currentStarted holds: with the base's
    // fields they fill the sequence's first cache line, and a frame in the middle of a step reads
    // that line alone (the lists only when the next step starts).
    FiniteTimeAction* _running = nullptr;
    double _runningStart = 0;
    unsigned _current = 0;
    bool _currentStarted = false;
    std::vector<FiniteTimeAction*> _actions; // retained
    std::vector<double> _starts;
};

} // namespace eng
