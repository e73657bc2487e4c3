// The stepped spinner of the request channel.
#include "frame/net/KvActivityIndicator.h"

#include "engine/DelayTime.h"
#include "engine/FinishCreate.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

namespace Korvane {

KvActivityIndicator* KvActivityIndicator::create(float size) {
    auto* indicator = new KvActivityIndicator();
    return eng::finishCreate(indicator, indicator->initWithSize(size));
}

bool KvActivityIndicator::initWithSize(float size) {
    if (!init()) return false;
    setContentSize(eng::Size(size, size));
    // The node turns about its anchor, so the middle keeps the spinner in place.
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    // Without the base sheet loaded the spinner turns with nothing in it.
    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("ui_loading.png");
    // The width check also protects the division that scales the frame to the requested size.
    if (frame && frame->getContentSize().width > 0) {
        frame->setScale(size / frame->getContentSize().width);
        frame->setPosition(size / 2, size / 2);
        addChild(frame);
    }
    return true;
}

void KvActivityIndicator::rotation() {
    // Without this a second call would add another endless rotation on top of the first and turn
    // the spinner faster.
    stopAllActions();
    // The turn takes no time and the delay then holds the angle, which gives visible steps instead
    // of a smooth spin.
    auto* step =
        eng::Sequence::create({eng::RotateBy::create(0, kStepDegrees), eng::DelayTime::create(kStepSeconds)});
    runAction(eng::RepeatForever::create(step));
}

} // namespace Korvane
