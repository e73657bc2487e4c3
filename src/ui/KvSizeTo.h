// Animates a node's content size from what it is at the start to a given size; a negative end
// width or height is taken as 0. Main thread only.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace Korvane {

class KvSizeTo : public eng::ActionInterval {
public:
    // Autoreleased.
    static KvSizeTo* create(float duration, const eng::Size& size);
    bool initWithDuration(float duration, const eng::Size& size);

    KvSizeTo* clone() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

private:
    eng::Size m_startSize;
    eng::Size m_endSize;
    eng::Size m_delta;
};

} // namespace Korvane
