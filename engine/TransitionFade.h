// A transition that fades the outgoing scene into a colour (black by default) in the first half of
// its duration and the incoming scene out of it in the second half.
#pragma once

#include "engine/Color.h"
#include "engine/TransitionScene.h"

namespace eng {

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);

    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    bool initWithDuration(float duration, Scene* scene) override {
        return initWithDuration(duration, scene, Color3B::BLACK);
    }
    const Color3B& getColor() const { return _color; }

    void onEnter() override;
    void onExit() override;

    // The tag of the colour layer among the transition's children.
    static constexpr int kFadeLayerTag = 0xFADE;

private:
    Color3B _color = Color3B::BLACK;
};

} // namespace eng
