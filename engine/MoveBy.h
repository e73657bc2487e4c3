// Moves the target by a distance over the duration. Moves stack: a position change made by anything
// else while it runs is kept and the move continues from there.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/StackedPosition.h"

namespace eng {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);
    bool initWithDuration(float duration, const Point& delta);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point _delta;
    StackedPosition _position;
};

} // namespace eng
