// Scales the target to a scale (per axis) over the duration, through its virtual scale accessors.
#pragma once

#include "engine/ActionInterval.h"

namespace eng {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _endScaleX = 1, _endScaleY = 1;
    float _startScaleX = 1, _startScaleY = 1;
    float _deltaX = 0, _deltaY = 0;
};

} // namespace eng
