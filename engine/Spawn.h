// Runs actions side by side; it lasts as long as the longest. Each part gets progress 1 once.
#pragma once

#include "engine/ActionInterval.h"

#include <initializer_list>
#include <vector>

namespace eng {

class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Spawn() override;

    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void cancel() override;
    bool callsOut() const override;

private:
    std::vector<FiniteTimeAction*> _actions; // retained
    std::vector<bool> _finished;
};

} // namespace eng
