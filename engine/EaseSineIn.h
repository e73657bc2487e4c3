// Starts slowly along a quarter sine: 1 - cos(t pi / 2).
#pragma once

#include "engine/ActionEase.h"

namespace eng {

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);

    EaseSineIn* clone() const override;
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

} // namespace eng
