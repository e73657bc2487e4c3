// Does nothing for its duration; the pause inside sequences.
#pragma once

#include "engine/ActionInterval.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    DelayTime* clone() const override { return create(_duration); }
    DelayTime* reverse() const override { return create(_duration); }
    void update(float t) override { (void)t; }
};

} // namespace eng
