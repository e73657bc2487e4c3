// A cloud picture drifting slowly from right to left over the home city map; the map layer seeds
// four of them and moves them every frame. A child of the overlay sheet. Main thread only.
#pragma once

#include "ui/KvSprite.h"

namespace eng {
class Node;
}

namespace Korvane {

class KvCloud : public KvSprite {
public:
    static constexpr float kDrift = 0.15f;

    // Autoreleased cloud added to the parent, hidden and still.
    static KvCloud* create(eng::Node* parent);
    using KvSprite::init;
    bool init(eng::Node* parent);
    void randCloud();
    void setCanMove();
    // One frame of drift; true when the cloud has just left the map.
    bool autoMove();
    bool isMoving() const { return m_moving; }

private:
    KvCloud() = default;
    eng::Node* m_parent = nullptr; // not owned
    bool m_moving = false;
};

} // namespace Korvane
