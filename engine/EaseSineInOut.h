// Starts and ends slowly along half a cosine: (1 - cos(t pi)) / 2.
#pragma once

#include "engine/ActionEase.h"

namespace eng {

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);

    EaseSineInOut* clone() const override;
    ActionInterval* reverse() const override;
    float ease(float t) const override;
};

} // namespace eng
