// Fades a coloured target from transparent (0) to opaque (255), whatever its opacity was.
#pragma once

#include "engine/ActionInterval.h"

namespace eng {

class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);

    FadeIn* clone() const override;
    ActionInterval* reverse() const override;
    void update(float t) override;
};

} // namespace eng
