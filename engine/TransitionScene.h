// A scene that shows the way from the outgoing scene to the incoming one. While it runs it is the
// running scene and touches are not dispatched; when it finishes it replaces itself with the
// incoming scene. The outgoing scene gets its exit (and clean-up when the change asked for it) when
// the transition ends; the incoming one enters when the transition starts and hears
// onEnterTransitionDidFinish when it ends.
#pragma once

#include "engine/Scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);
    ~TransitionScene() override;

    virtual bool initWithDuration(float duration, Scene* scene);
    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }

    // Called by the transition's own actions when it is over.
    void finish();
    void hideOutShowIn();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit() override;

protected:
    // Whether the incoming scene is drawn above the outgoing one.
    virtual bool isInSceneOnTop() const { return true; }

private:
    void setNewScene(float dt);

    Scene* _inScene = nullptr;
    Scene* _outScene = nullptr;
    float _duration = 0;
};

} // namespace eng
