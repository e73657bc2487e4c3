// One frame of a frame animation: the sprite frame (retained) and how many delay units it stays.
#pragma once

#include "engine/Ref.h"

namespace eng {

class SpriteFrame;

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
    ~AnimationFrame() override;

    SpriteFrame* getSpriteFrame() const { return _frame; }
    float getDelayUnits() const { return _delayUnits; }

private:
    AnimationFrame() = default;

    SpriteFrame* _frame = nullptr;
    float _delayUnits = 1;
};

} // namespace eng
