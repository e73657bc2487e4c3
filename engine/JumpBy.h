// Moves the target by a distance in a number of parabolic jumps of a given height. Stacks with
// other moves like MoveBy.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/StackedPosition.h"

namespace eng {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Point& delta, float height, unsigned jumps);
    bool initWithDuration(float duration, const Point& delta, float height, unsigned jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point _delta;
    float _height = 0;
    unsigned _jumps = 1;
    StackedPosition _position;
};

} // namespace eng
