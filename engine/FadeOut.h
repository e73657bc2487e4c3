// Fades a coloured target from opaque (255) to transparent (0), whatever its opacity was.
#pragma once

#include "engine/ActionInterval.h"

namespace eng {

class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);

    FadeOut* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

} // namespace eng
