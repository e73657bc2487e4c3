// A fade of a whole subtree: the target and every coloured descendant get the same opacity at each
// step, so a panel fades with its labels and pictures. The fade starts at the target's own opacity
// whatever the from value given at creation. Main thread only.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Node.h"

#include <cstdint>

namespace Korvane {

// Sets the opacity on the node when it is coloured, then on every descendant depth first in child
// order; uncoloured nodes are passed through.
void nodeSetChildOpacity(std::uint8_t opacity, eng::Node* node);

class KvFadeTo : public eng::ActionInterval {
public:
    // Autoreleased.
    static KvFadeTo* create(float duration, std::uint8_t opacity, std::uint8_t fromOpacity = 0);
    bool initWithDuration(float duration, std::uint8_t opacity, std::uint8_t fromOpacity);

    KvFadeTo* clone() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

private:
    std::uint8_t m_toOpacity = 0;
    std::uint8_t m_fromOpacity = 0;
};

} // namespace Korvane
