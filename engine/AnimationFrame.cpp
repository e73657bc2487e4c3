/*
 * Pairs a sprite frame with its delay, holding a reference from create() until the destructor
 * drops it.
 */
#include "engine/AnimationFrame.h"

#include "engine/SpriteFrame.h"

namespace eng {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    auto* f = new AnimationFrame();
    setRef(f->_frame, frame);
    f->_delayUnits = delayUnits;
    f->autorelease();
    return f;
}

AnimationFrame::~AnimationFrame() {
    clearRef(_frame);
}

} // namespace eng
