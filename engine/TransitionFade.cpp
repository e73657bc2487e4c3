/*
 * Runs the fade as one action sequence on a colour layer drawn over both scenes: the layer turns
 * opaque, the scenes are swapped behind it, and it clears again before finish() starts the
 * handover.
 */
#include "engine/TransitionFade.h"

#include "engine/CallFunc.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FinishCreate.h"
#include "engine/LayerColor.h"
#include "engine/Sequence.h"

#include <climits>

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    TransitionFade* transition = new TransitionFade();
    return eng::finishCreate(transition, transition->initWithDuration(duration, scene, color));
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    _color = color;
    return TransitionScene::initWithDuration(duration, scene);
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    // The base onEnter has just entered the incoming scene, which is drawn on top; hidden, it
    // leaves the outgoing one in view until hideOutShowIn.
    getInScene()->setVisible(false);
    LayerColor* layer = LayerColor::create(Color4B(_color, 0));
    addChild(layer, INT_MAX, kFadeLayerTag);
    // A duration of 1 gives 0.5 to each fade.
    float half = getDuration() / 2;
    layer->runAction(Sequence::create({FadeIn::create(half), CallFunc::create([this] { hideOutShowIn(); }),
                                       FadeOut::create(half), CallFunc::create([this] { finish(); })}));
}

void TransitionFade::onExit() {
    TransitionScene::onExit();
    removeChildByTag(kFadeLayerTag, false);
}

} // namespace eng
