// Jumps the target to a position (see JumpBy).
#pragma once

#include "engine/JumpBy.h"

namespace eng {

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Point& position, float height, unsigned jumps);

    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Point _endPosition;
};

} // namespace eng
