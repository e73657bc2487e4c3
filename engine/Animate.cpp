/*
 * Turns the action's progress from 0 to 1 into calls that change a sprite's displayed frame.
 * Initialisation works out once where in a loop each frame begins, and update() then walks forward
 * from _nextFrame, showing the frames whose start has been reached. Starting rewinds that cursor
 * and may keep the frame then on display, which stop() puts back.
 */
#include "engine/Animate.h"

#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

#include <cmath>

namespace eng {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new Animate();
    a->initWithAnimation(animation);
    a->autorelease();
    return a;
}

Animate::~Animate() {
    clearRef(_animation);
    clearRef(_originalFrame);
}

bool Animate::initWithAnimation(Animation* animation) {
    // All loops are folded into one duration: 4 delay units of 0.25 seconds with 3 loops make an
    // action of 3 seconds.
    initWithDuration(animation->getDuration() * float(animation->getLoops()));
    setRef(_animation, animation);
    _splitTimes.clear();
    _splitTimes.reserve(animation->getFrames().size());
    float units = animation->getTotalDelayUnits();
    float accumulated = 0;
    for (AnimationFrame* f : animation->getFrames()) {
        // Delays of 1, 2 and 1 units give starts of 0, 0.25 and 0.75. With no units at all, each
        // start is 0, which avoids dividing by zero.
        _splitTimes.push_back(units > 0 ? accumulated / units : 0);
        accumulated += f->getDelayUnits();
    }
    return true;
}

Sprite* Animate::targetSprite() {
    if (_target != _castTarget) {
        _castTarget = _target;
        _sprite = dynamic_cast<Sprite*>(_target);
    }
    return _sprite;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Looked up afresh for every start: a new target may sit where an old one was freed.
    _castTarget = target;
    _sprite = dynamic_cast<Sprite*>(target);
    clearRef(_originalFrame);
    if (auto* sprite = _sprite) {
        if (_animation->getRestoreOriginalFrame()) setRef(_originalFrame, sprite->displayFrame());
    }
    _nextFrame = 0;
    _executedLoops = 0;
}

void Animate::stop() {
    auto* sprite = targetSprite();
    if (sprite && _animation->getRestoreOriginalFrame() && _originalFrame)
        sprite->setDisplayFrame(_originalFrame);
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = targetSprite();
    if (!sprite) return;
    if (t < 1.0f) {
        // With 2 loops of four equal frames, t = 0.625 becomes 1.25: loop 1, fraction 0.25, so the
        // walk restarts and ends on the second frame. At exactly 1 this block is skipped, since
        // the fraction would wrap to 0 and the last frames would not be reached.
        t *= float(_animation->getLoops());
        unsigned loop = unsigned(t);
        if (loop > _executedLoops) {
            _nextFrame = 0;
            ++_executedLoops;
        }
        t = std::fmod(t, 1.0f);
    }
    const auto& frames = _animation->getFrames();
    for (int i = _nextFrame; i < int(frames.size()); ++i) {
        if (_splitTimes[size_t(i)] > t) break;
        sprite->setDisplayFrame(frames[size_t(i)]->getSpriteFrame());
        _nextFrame = i + 1;
    }
}

Animate* Animate::clone() const {
    return create(_animation);
}

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    for (auto it = _animation->getFrames().rbegin(); it != _animation->getFrames().rend(); ++it)
        frames.push_back((*it)->getSpriteFrame());
    Animation* reversed =
        Animation::createWithSpriteFrames(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    // The restore flag is not a parameter of createWithSpriteFrames, so it has to be carried over
    // separately.
    reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(reversed);
}

} // namespace eng
