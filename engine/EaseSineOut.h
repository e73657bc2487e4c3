// Ends slowly along a quarter sine: sin(t pi / 2).
#pragma once

#include "engine/ActionEase.h"

namespace eng {

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);

    EaseSineOut* clone() const override;
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

} // namespace eng
