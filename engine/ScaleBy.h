// Multiplies the target's scale by a factor (per axis) over the duration.
#pragma once

#include "engine/ScaleTo.h"

namespace eng {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);

    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
};

} // namespace eng
