// Plays an animation on a sprite: over the animation's duration times its loops, each frame is
// shown when its share of the loop has passed. Run on anything but a sprite it does nothing. When
// the animation asks for it, the sprite's original frame comes back once the action stops.
#pragma once

#include "engine/ActionInterval.h"

#include <vector>

namespace eng {

class Animation;
class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    // Autoreleased; null without an animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return _animation; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    Animate* reverse() const override;

private:
    Animate() = default;
    bool initWithAnimation(Animation* animation);
    // The target as a sprite, looked up once per target rather than on every frame.
    Sprite* targetSprite();

    Animation* _animation = nullptr;
    std::vector<float> _splitTimes; // start of each frame, as a fraction of one loop
    int _nextFrame = 0;
    unsigned _executedLoops = 0;
    SpriteFrame* _originalFrame = nullptr;
    Node* _castTarget = nullptr;
    Sprite* _sprite = nullptr; // _castTarget as a sprite
};

} // namespace eng
