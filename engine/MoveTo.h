// Moves the target to a position over the duration.
#pragma once

#include "engine/MoveBy.h"

namespace eng {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);
    bool initWithDuration(float duration, const Point& position);

    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Point _endPosition;
};

} // namespace eng
