/*
 * Builds the frame list of an animation and keeps a running sum of its delay units, so that the
 * duration can be read without walking the frames. Sprite frames and picture files are both
 * wrapped in an AnimationFrame and end up in addFrame().
 */
#include "engine/Animation.h"

#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames)
        a->addSpriteFrame(f);
    a->_delayPerUnit = delayPerUnit;
    a->_loops = loops;
    return a;
}

Animation::~Animation() {
    for (AnimationFrame* f : _frames)
        f->release();
}

// The list and the sum must change together here, and the retain is paired with the release in the
// destructor.
void Animation::addFrame(AnimationFrame* frame) {
    frame->retain();
    _frames.push_back(frame);
    _totalDelayUnits += frame->getDelayUnits();
}

// Null frames are skipped, so an animation can hold fewer frames than the list it was made from.
void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) addFrame(AnimationFrame::create(frame, 1));
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    Texture2D* texture = TextureCache::instance()->addImage(file);
    if (!texture) return;
    Size size = texture->getContentSize();
    addSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, size.width, size.height)));
}

} // namespace eng
