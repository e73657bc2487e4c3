// A subtree fade towards transparent from a given opacity: the target and all its coloured
// descendants get from x (1 - t). With a from opacity of 0, as the game always passes, the tree is
// transparent from the first step on. Main thread only.
#pragma once

#include "engine/ActionInterval.h"

#include <cstdint>

namespace Korvane {

class KvFadeOut : public eng::ActionInterval {
public:
    // Autoreleased.
    static KvFadeOut* create(float duration, std::uint8_t fromOpacity);

    void setFromOpacity(std::uint8_t opacity) { m_fromOpacity = opacity; }
    std::uint8_t getFromOpacity() const { return m_fromOpacity; }

    // Keeps only the duration: the copy fades from 0.
    KvFadeOut* clone() const override;
    // A KvFadeIn of the same duration.
    eng::ActionInterval* reverse() const override;
    void update(float t) override;

private:
    std::uint8_t m_fromOpacity = 0;
};

} // namespace Korvane
