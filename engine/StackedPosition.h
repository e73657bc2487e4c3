// Where a relative move (by a distance, a jump, a curve) puts its target while other actions move
// the same node: what the others moved since the last step shifts the start, so the moves add up.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace eng {

class StackedPosition {
public:
    void start(const Point& position) { _start = _previous = position; }
    // Puts the target at the start, shifted by the others' moves, plus the offset.
    void place(Node* target, const Point& offset) {
        _start += target->getPosition() - _previous;
        Point next = _start + offset;
        target->setPosition(next);
        _previous = next;
    }

private:
    Point _start;
    Point _previous;
};

} // namespace eng
