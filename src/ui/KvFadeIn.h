// A subtree fade from transparent to opaque: the target and all its coloured descendants go from 0
// to 255 together. Main thread only.
#pragma once

#include "engine/ActionInterval.h"

namespace Korvane {

class KvFadeIn : public eng::ActionInterval {
public:
    // Autoreleased.
    static KvFadeIn* create(float duration);

    KvFadeIn* clone() const override;
    // A KvFadeOut to 0 of the same duration.
    eng::ActionInterval* reverse() const override;
    void update(float t) override;
};

} // namespace Korvane
